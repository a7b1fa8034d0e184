/*
 * Adds the level's camera and its two views, which share one pitch: one follows the train's looks,
 * the other a point ahead that turns with them. It also fills in the heater's snowfall, so the
 * controllers must already exist.
 */
#include "gameplay/train/cameras.h"

#include "content/level/wiring.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "gameplay/objects/heater.h"
#include "gameplay/train/train_movement.h"

using namespace engine;

namespace content {
namespace {

constexpr float kPitch = 54;

VirtualCamera& AddView(Node& parent, std::string name, Node& target, float distance) {
    auto& view = parent.AddChild(std::move(name)).Add<VirtualCamera>();
    view.node.SetLocalEuler({kPitch, 0, 0});
    view.follow = target;
    // Forward depends on the turn set above, so that must come first. Backing off along it keeps
    // the target in the middle: 38 at 54 degrees gives 30.7 vertically and 22.3 horizontally.
    view.offset = -distance * view.node.Forward();
    view.damping = 0.3f;
    return view;
}

}  // namespace

void SetUpCameras(Node& root, const Wiring& wiring) {
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.fieldOfView = 40;
    camera.nearClip = 8;
    camera.node.Add<CameraRig>().blendTime = 0.9f;
    // A wide window shows more to the sides, instead of a close-up.
    camera.node.Add<CameraConstantWidth>().widthOrHeight = 1;
    wiring.heater._coldingParticle = effects::AddSnowfall(camera.node.AddChild("Snowfall", {0, 0, 22}));

    // AddControllers makes Looks the first child of the head, and this index relies on it.
    Node& looks = wiring.head.node.Child(0);
    auto& views = root.AddChild("Views").Add<CameraTargetManager>();
    views._virtualCamera1 = AddView(views.node, "Standing", looks, 38);
    views._virtualCamera2 = AddView(views.node, "Driving", looks.AddChild("Road ahead", {1.2f, 0, 2}), 46);
    views._virtualCamera1->node.Add<CameraNoise>();
    views._virtualCamera1->node.Add<CameraShake>();
}

}  // namespace content
