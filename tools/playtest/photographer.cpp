/*
 * Watch picks a shot that is due, waits for its time while the player keeps still, and takes it. A
 * shot's name is its identity: once taken, the name is kept, so the same moment is not taken
 * twice. A chosen shot stays pending until its time has come, under the name it got at first.
 */
#include "playtest/photographer.h"

#include <fmt/format.h>

#include "engine/time/time.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/map/grid_controller.h"
#include "playtest/level_view.h"

using namespace engine;

namespace playtest {
namespace {

constexpr double kSettleTime = 1.2;
constexpr double kRewardCountTime = 3;

bool IsHalfCleared(const GridController& grid) {
    const std::size_t left = grid.CurrentResources().size();
    // Of 10 resources, 5 left count as half cleared and 6 don't; 0 left belong to the win.
    return left > 0 && 2 * left <= grid.startResources.size();
}

}  // namespace

bool Photographer::Watch() {
    if (!_pending) _pending = NextShot();
    if (!_pending) return false;
    if (Time::RealNow() < _pending->time) return true;
    _take(_pending->name);
    _taken.insert(std::exchange(_pending, std::nullopt)->name);
    return false;
}

std::optional<Photographer::Shot> Photographer::NextShot() const {
    const SceneInitializer* level = LoadedLevel();
    if (!level || !IsInPlay()) return std::nullopt;
    const StartTutorialController& tutorial = *level->_startTutorialController;
    const auto ofLevel = [](const char* moment) { return fmt::format("level-{}-{}", LevelNumber(), moment); };
    const double now = Time::RealNow();

    // The order decides which of several goes first. The times are made anew at each call, but the
    // chosen shot keeps the one it got, so its wait doesn't start again.
    std::vector<Shot> due{{ofLevel("start"), now + kSettleTime}};
    if (tutorial.node.IsActive()) {
        const int stage = static_cast<int>(tutorial.TutorialStage()) + 1;
        due.push_back({fmt::format("tutorial-{}", stage), now + kSettleTime});
    }
    // At once, to catch the train at work.
    if (IsHalfCleared(*level->gridController)) due.push_back({ofLevel("middle"), now});
    if (level->gridController->IsWon()) due.push_back({ofLevel("win"), now + kRewardCountTime});

    const auto next = std::ranges::find_if(due, [this](const Shot& s) { return !_taken.contains(s.name); });
    return next == due.end() ? std::nullopt : std::optional(*next);
}

}  // namespace playtest
