/*
 * Turns delivered resources into levels of the base. _tempResources is the count to reach and
 * _currentResources the one shown and saved. Each drop raises the first and restarts a tween that
 * runs the second up to it, and each change on the way is stored, tested against the threshold and
 * drawn.
 */
#include "gameplay/economy/xp_controller.h"

#include "engine/pool/pool.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_progress_controller.h"
#include "frame/helpers/extensions.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/motions.h"
#include "gameplay/objects/pop_ups.h"
#include "services/analytics/analytics_helper.h"

using namespace engine;

namespace {

constexpr float kCountTime = 1;
constexpr float kTextLifetime = 1.5f;

}  // namespace

void XPController::Construct(GameProgressController& gameProgressController) {
    _gameProgressController = gameProgressController;
}

void XPController::Init() {
    _currentResources = _tempResources = _gameProgressController->CurrentResources();
    // UpdateFill divides by the threshold, so it has to be known before the first drawing.
    SetThreshold();
    _tradingTile->OnDropResource.Add(this, &XPController::IncreaseLevelProgression);
    UpdateFill();
    AnalyticsHelper::SetBaseLevel(_gameProgressController->XPLevel());
}

void XPController::IncreaseLevelProgression() {
    // Added to the target and not to the shown count, so drops that come during a tween add up:
    // shown 3 with target 5 becomes a run from 3 to 6.
    _tempResources = Extensions::SaturatingAdd(_tempResources, 1);
    _increaseResourcesTween.Kill();
    // Each step writes a file, so a frame in which the count stands still is not one.
    const auto step = [this](int points) {
        if (points != _currentResources) SetCurrentResources(points);
    };
    _increaseResourcesTween = tween::Int(
        this, [this] { return _currentResources; }, step, _tempResources, kCountTime);
    _increaseResourcesTween.OnComplete(this, [this] { _tempResources = _currentResources; });
}

void XPController::SetCurrentResources(int points) {
    _currentResources = points;
    _gameProgressController->SetCurrentResources(points);
    // LevelUp changes both the count and the threshold, so the bar is drawn after it.
    if (points >= _resourcesToNextLevel) LevelUp();
    UpdateFill();
}

void XPController::UpdateFill() {
    const float fraction = static_cast<float>(_currentResources) / static_cast<float>(_resourcesToNextLevel);
    _UIFillImage->fillAmount = fraction;
    _UILevelText->text = std::to_string(_gameProgressController->XPLevel());
    _UIProgressText->text = std::to_string(RoundToInt(fraction * 100)) + "/ 100";
}

void XPController::OnDisable() {
    _tradingTile->OnDropResource.Remove(this, &XPController::IncreaseLevelProgression);
}

void XPController::LevelUp() {
    motions::Bump(_UILevelText->node, 0.25f);
    // The tween is still heading for the old target and would overwrite the 0 set below.
    _increaseResourcesTween.Kill();
    _gameProgressController->SetXPLevel(Extensions::SaturatingAdd(_gameProgressController->XPLevel(), 1));
    AnalyticsHelper::BaseLevel();
    _tempResources = _currentResources = 0;
    _gameProgressController->SetCurrentResources(0);
    SetThreshold();
    Pool::SpawnFor(kTextLifetime, _floatingText, {_generatorTransform->Position() + 2.0f * kUp, kNoRotation});
}

void XPController::SetThreshold() {
    // Each level needs one step more: with a step of 10, level 0 needs 10 and level 2 needs 30.
    // Adding 1.0 keeps the sum out of int, where the highest level would overflow.
    _resourcesToNextLevel = RoundToInt(_levelStep * (_gameProgressController->XPLevel() + 1.0));
}
