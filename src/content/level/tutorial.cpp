/*
 * Builds the three hints of the start tutorial and hands them, with a fill speed and two event
 * channels, to the StartTutorialController from the wiring. The hold hint comes first and carries
 * a masked bar that the controller also receives. The two press hints follow and are placed around
 * the shop's Add and Merge buttons, so those buttons must exist and be in position beforehand. The
 * hints are built inactive, and showing them is left to others.
 */
#include "content/level/wiring.h"
#include "content/widgets.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/economy/upgrades_controller.h"

using namespace engine;

namespace content {
namespace {

// Its tip is at the middle of `parent`'s place.
void AddFinger(Node& parent, const Place& place) {
    auto& animation = AddRect(parent, "Finger", place).Add<TutorialFingerAnimation>();
    animation._circle = AddImage(animation.node, "Circle", Centered(Vec2(150)), sprites::Ring()).rect;
    // The hand is shifted 48 right and 72 down so that its fingertip, not its middle, meets the
    // centre of the ring.
    animation._finger =
        AddImage(animation.node, "Hand", Centered(Vec2(190), {48, -72}), sprites::Of(sprites::Icon::Hand))
            .rect;
}

Node& AddHint(Node& screen, Vec2 anchoredAt, float y, const std::string& heading, std::string detail) {
    Node& hint = AddRect(screen, heading);
    Node& plate = AddImage(hint, "Plate", At(anchoredAt, {0, y}, {1030, 200}), sprites::Panel(40),
                           palette::Faded(palette::kNight, 0.72f))
                      .node;
    AddLabel(plate, "Heading", Centered({980, 110}, {0, 28}), heading, 84);
    AddLabel(plate, "Detail", Centered({980, 64}, {0, -57}), std::move(detail), 44);
    hint.SetActive(false);
    return hint;
}

Node& AddHoldHint(Node& screen, StartTutorialController& tutorial) {
    Node& hint = AddHint(screen, anchor::kTop, -520, "HOLD TO DRIVE", "Keep holding until the bar is full");
    // The track is 12 wider than this and the mask is inset by 6 on both sides, which makes the
    // mask exactly kWidth wide. A right padding of kWidth therefore hides the fill completely, and
    // the bar starts empty.
    constexpr float kWidth = StartTutorialController::kEmptyBarPadding;
    Image& bar = AddBar(hint, "Hold bar", At(anchor::kTop, {0, -660}, {kWidth + 12, 76}), palette::kGold);
    bar.node.Parent()->SetLocalScale(0.75f);
    auto& mask = AddRect(*bar.node.Parent(), "Mask", Filling(6)).Add<RectMask>();
    mask.padding.right = kWidth;
    // AddBar returns the fill, whose parent is the track. Here the mask is slipped in between
    // them, and the fill is then stretched to the mask, since its old place was meant for the
    // track.
    bar.node.SetParent(&mask.node, false);
    SetPlace(bar.node, Filling());
    tutorial._holdBarMask = mask;
    AddFinger(hint, At(anchor::kBottom, {200, 660}, Vec2(0)));
    // Any coin earned lights up the shop, where the coins that the next stages need could be spent.
    SetPlace(AddBlocker(hint, "Shop blocker").node, At(anchor::kBottom, {0, 190}, {1080, 320}));
    return hint;
}

Node& AddPressHint(Node& screen, const std::string& heading, std::string detail, const Button& button) {
    Node& hint = AddHint(screen, anchor::kBottom, 712, heading, std::move(detail));
    // Read once, while building: a button that moves later leaves its arrow and finger behind. The
    // position is reused with a bottom anchor, so it fits just buttons that are anchored there
    // too.
    const Vec2 at = button.image->rect.AnchoredPosition();
    AddImage(hint, "Arrow", At(anchor::kBottom, at + Vec2(0, 300), Vec2(150)),
             sprites::Of(sprites::Icon::ArrowDown), palette::kGold);
    AddFinger(hint, At(anchor::kBottom, at + Vec2(30, -10), Vec2(0)));
    return hint;
}

}  // namespace

void SetUpTutorial(Node& screen, const Wiring& wiring) {
    StartTutorialController& tutorial = wiring.tutorial;
    // One lap of the first level's loop, so that the bar is full and the train stops in the orange ring.
    constexpr float kHoldTime = 6.3f;
    tutorial._fillSpeed = 100 / kHoldTime;
    tutorial._upgradeAddEvent = wiring.addCarriage;
    tutorial._upgradeMergeEvent = wiring.mergeCarriages;
    // A braced list is evaluated from left to right, so the hints are added to the screen in the
    // same order as they stand in the list.
    tutorial._tutorials = {
        AddHoldHint(screen, tutorial),
        AddPressHint(screen, "BUY A CARRIAGE", "Every carriage brings another blade",
                     *wiring.shop.ButtonOf(Upgrade::Add).button),
        AddPressHint(screen, "MERGE CARRIAGES", "Two become one, with only one blade",
                     *wiring.shop.ButtonOf(Upgrade::Merge).button),
    };
}

}  // namespace content
