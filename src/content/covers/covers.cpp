#include "content/covers/covers.h"

#include "content/widgets.h"
#include "frame/fader/fader_black_screen_animation.h"
#include "frame/fader/scene_fader_controller.h"

using namespace engine;
using namespace Orvik::SceneFader;

namespace content {

SceneFaderController& AddCover(Node& parent, Cover /*cover*/) {
    Node& canvas = AddScreenCanvas(parent, "Cover", CanvasOrder::Cover).node;
    canvas.Add<CanvasGroup>();
    AddBlocker(canvas, "Blocker");
    Node& root = AddRect(canvas, "Animation");
    auto& fader = root.Add<FaderBlackScreenAnimation>();
    fader.content = root.Add<CanvasGroup>();
    AddImage(root, "Backdrop", Filling(), nullptr, palette::kNight);
    fader.circle = AddImage(root, "Circle", Centered(Vec2(200)), sprites::Of(sprites::Icon::Snowflake));
    fader.loadingText = AddLabel(root, "Loading", Centered({600, 100}, {0, -200}), "Loading", 72);
    auto& controller = canvas.Add<SceneFaderController>();
    controller.iosFader = controller.androidFader = fader;
    return controller;
}

}  // namespace content
