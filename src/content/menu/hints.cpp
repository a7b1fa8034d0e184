/*
 * Creates one hint of each tutorial kind under a single TutorialController. AddHint makes the node
 * with its component and registers it with the controller, so the order of the blocks is the order
 * of the items. AddHand gives a hint its caption and hand picture, and the code after it sets the
 * timings of that kind.
 */
#include "content/menu/hints.h"

#include "frame/input/input_system.h"
#include "ui/hud/tutorial_items.h"

using namespace engine;
using namespace Orvik::UI;

namespace content {
namespace {

template <class Item>
Item& AddHint(TutorialController& hints, const std::string& name) {
    auto& item = AddRect(hints.node, name).template Add<Item>();
    hints._tutorialItems.emplace_back(item);
    return item;
}

// The caption is the name of the hint's node, so renaming a hint changes what the player reads.
// The typed hint doesn't come through here and shows just its own text.
Image& AddHand(TutorialItem& item) {
    AddLabel(item.node, "Caption", Centered({900, 100}, {0, -220}), item.node.name, 68);
    return AddImage(item.node, "Hand", Centered(Vec2(200)), sprites::Of(sprites::Icon::Hand));
}

}  // namespace

TutorialController& AddHints(Node& parent, const Place& place) {
    auto& hints = AddRect(parent, "Hints", place).Add<TutorialController>();

    auto& hold = AddHint<Tutorial_HoldToMove>(hints, "Hold to move");
    hold.hand = AddHand(hold).rect;
    hold.moveTime = 0.8f;
    hold.pressTime = 0.2f;
    hold.interval = 0.5f;

    auto& tap = AddHint<Tutorial_TapToPlay>(hints, "Tap to play");
    // Added before the hand so that the hand is drawn over it.
    tap.circle = AddImage(tap.node, "Circle", Centered(Vec2(130), {-16, 70}), sprites::Ring());
    tap.hand = AddHand(tap).rect;
    tap.moveTime = 0.35f;
    tap.interval = 0.4f;

    auto& drag = AddHint<Tutorial_DragToMove>(hints, "Drag to move");
    // Two empty nodes, 300 apart, that give the hint the centres for the hand's path.
    drag.leftInfinityCenter = drag.node.AddChild("Left centre", {-150, 0, 0});
    drag.rightInfinityCenter = drag.node.AddChild("Right centre", {150, 0, 0});
    drag.hand = AddHand(drag).node;
    drag.moveTime = 2;

    auto& swipe = AddHint<Tutorial_Swipe>(hints, "Swipe");
    swipe.hand = AddHand(swipe);
    swipe.moveTime = 1.6f;

    auto& typed = AddHint<Tutorial_TypeText>(hints, "Typed text");
    typed.text = AddLabel(typed.node, "Text", Centered({900, 100}), "Keep the village warm!", 68);
    typed.time = 0.05f;
    return hints;
}

}  // namespace content
