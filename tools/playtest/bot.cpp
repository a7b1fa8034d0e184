/*
 * Plays the game with one finger, deciding anew in each frame. Act first ends a tap from the frame
 * before, then sits out any pause, and only then hands a loaded level to Play. There the tutorial,
 * unloading and shopping are tried in that order, and the first that acts takes the frame;
 * otherwise the bot drives. Holding the finger down drives the train and lifting it stops it, so
 * unloading is a lift and a pause, after which driving presses again.
 */
#include "playtest/bot.h"

#include "engine/time/time.h"
#include "engine/ui/controls.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/heater.h"
#include "gameplay/objects/workbench.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement.h"
#include "gameplay/train/train_movement_controller.h"
#include "gameplay/train/train_stats_controller.h"
#include "playtest/level_view.h"

using namespace engine;

namespace playtest {
namespace {

// The smallest load worth a stop, unless a building site needs fewer parts.
constexpr int kWorthwhileLoad = 9;
constexpr double kLeastTimeBetweenStops = 1;
// A merge takes a blade away, so a short train is better off without.
constexpr std::size_t kCarriagesBeforeMerging = 4;

const DropZoneBuilding* SiteUnderHead(const GridController& grid) {
    for (const GridObject* cell : grid.Loop()) {
        if (cell->dropZone && cell->dropZone->IsInZone()) return cell->dropZone->node.Get<DropZoneBuilding>();
    }
    return nullptr;
}

}  // namespace

void Bot::Act() {
    // A tap is pressed in one frame and lifted in the next. This comes before the pause because
    // Tap starts one, and the finger would otherwise stay down throughout.
    if (std::exchange(_isTapping, false)) return _finger.Lift();
    if (Time::RealNow() < _idleUntil) return;
    SceneInitializer* level = LoadedLevel();
    if (level && IsInPlay()) return Play(*level);
    _finger.Lift();
}

void Bot::Play(SceneInitializer& level) {
    // A new level means new objects, so the workbench is looked up again. A level may have none,
    // which IsAtWorkbench allows for.
    if (_level != &level) {
        _level = level;
        _workbench = level.node.GetInChildren<Workbench>();
        _goal = Upgrade::Add;
    }
    if (level.gridController->IsWon()) {
        _finger.Lift();
        if (!TapAnyNamed({"Close", "Continue", "No thanks", "Restart"})) Pause(0.2f, 0.4f);
    } else if (!FollowTutorial(level) && !Unload(level) && !Shop(level)) {
        Drive(level);
    }
}

bool Bot::FollowTutorial(SceneInitializer& level) {
    using Stage = StartTutorialController::Stage;
    const StartTutorialController& tutorial = *level._startTutorialController;
    if (!tutorial.node.IsActive()) return false;
    // This stage is about holding the finger down, which is just what driving does. The other
    // stages need it lifted first, and their tap follows in a later frame.
    if (tutorial.TutorialStage() == Stage::Hold) {
        Drive(level);
        return true;
    }
    if (_finger.IsDown()) {
        _finger.Lift();
        Pause(0.5f, 1);
        return true;
    }
    const Upgrade asked = tutorial.TutorialStage() == Stage::Merge ? Upgrade::Merge : Upgrade::Add;
    UpgradesController& shop = *level._upgradesController;
    const bool canBuy = shop.IsButtonActive(asked) && CanAfford(shop, asked);
    // Taps the upgrade if it can be bought, or else Restart. If that tap fails, Close is tried.
    // The frame is taken in any case, and the pause below replaces the shorter one from Tap.
    if (!(canBuy ? Tap(shop.ButtonOf(asked).button->node) : TapAnyNamed({"Restart"}))) TapAnyNamed({"Close"});
    Pause(0.5f, 1);
    return true;
}

bool Bot::Unload(const SceneInitializer& level) {
    if (!_finger.IsDown() || Time::RealNow() < _nextStop || !IsAtUsefulZone(level)) return false;
    _finger.Lift();
    Pause(0.3f, 0.9f);
    // The workbench takes a part a frame, and hands its own over only after the last.
    if (IsAtWorkbench()) _idleUntil += level.trainStatsController->_itemStack->Count() * Time::Delta();
    // Gives the train a second of driving after the pause. Otherwise it could stop again at once
    // in the zone it is still leaving.
    _nextStop = _idleUntil + kLeastTimeBetweenStops;
    _refuelBelow = _random.Range(60, 90);
    return true;
}

bool Bot::Shop(SceneInitializer& level) {
    UpgradesController& shop = *level._upgradesController;
    // The goal is kept until it can be paid for, which is how the bot saves up.
    if (!CanAfford(shop, _goal)) return false;
    const bool isTooShort =
        _goal == Upgrade::Merge && level.trainStatsController->Carriages().size() < kCarriagesBeforeMerging;
    const bool bought = !isTooShort && shop.IsButtonActive(_goal) && Tap(shop.ButtonOf(_goal).button->node);
    // A new goal is drawn even if nothing was bought, so an upgrade that isn't available can't
    // hold the bot up. The result is then false, and it drives on in this frame.
    ChooseGoal();
    return bought;
}

bool Bot::Tap(const Node& element) {
    const auto pixel = Finger::PointOn(element);
    if (!pixel) return false;
    _finger.Press(*pixel);
    _isTapping = true;
    Pause(0.1f, 0.5f);
    return true;
}

// Of the buttons that are kept across loads; an earlier name comes first.
bool Bot::TapAnyNamed(std::initializer_list<std::string_view> names) {
    const std::vector<Button*> buttons = Scenes::Persistent().root.GetAllInChildren<Button>();
    // Names are the outer loop, so their order decides and not that of the buttons. Tap comes last
    // in the condition because it acts.
    for (const std::string_view name : names) {
        for (const Button* button : buttons) {
            if (button->node.name.starts_with(name) && button->IsInteractable() && Tap(button->node))
                return true;
        }
    }
    return false;
}

void Bot::Drive(const SceneInitializer& level) {
    // A finger that is down while the train stands still isn't enough: it is pressed again.
    if (_finger.IsDown() && level._trainMovementController->IsMoving()) return;
    if (const auto pixel = Finger::PointOnSurface()) return _finger.Press(*pixel);
    // Something is in the way.
    if (!TapAnyNamed({"Close", "gdpr_close", "gdpr_accept", "Continue", "No thanks", "Restart"}))
        Pause(0.2f, 0.4f);
}

bool Bot::IsAtUsefulZone(const SceneInitializer& level) {
    const ItemStack& stack = *level.trainStatsController->_itemStack;
    if (const DropZoneBuilding* site = SiteUnderHead(*level.gridController)) {
        // A site that lacks 4 parts is worth a stop with 4 on board, one that lacks 20 with 9.
        if (stack.Count() >= std::min(site->MissingParts(), kWorthwhileLoad)) return true;
    }
    const bool needsFuel = level._heater->FuelAmount() < _refuelBelow;
    if (level._dropZone->IsInZone() && stack.Count() >= kWorthwhileLoad && (needsFuel || stack.IsFull()))
        return true;
    if (!IsAtWorkbench()) return false;
    // It swaps loads: worth it for a larger one, or to leave what the heater can spare.
    const int waiting = _workbench->_craftedResources;
    // With 6 parts on board, 15 waiting are enough and 14 are not.
    return waiting >= stack.Count() + kWorthwhileLoad || (waiting == 0 && stack.IsFull() && !needsFuel);
}

bool Bot::IsAtWorkbench() const {
    return _workbench && _workbench->IsInZone();
}

void Bot::ChooseGoal() {
    using enum Upgrade;
    // Repeats are weights: Add is drawn three times in seven, Speed twice, Capacity and Merge once
    // each.
    constexpr std::array kWishes{Add, Add, Add, Speed, Speed, Capacity, Merge};
    _goal = kWishes[static_cast<std::size_t>(_random.Range(0, static_cast<int>(kWishes.size())))];
}

void Bot::Pause(float least, float most) {
    // Replaces a pause that is still running instead of adding to it.
    _idleUntil = Time::RealNow() + _random.Range(least, most);
}

}  // namespace playtest
