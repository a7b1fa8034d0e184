/*
 * Builds the tester's sliders and buttons from templates and ties each to a rendering setting
 * through a pair of functions. The base class's Start calls InitInternal for the settings that are
 * there from the beginning. Lights and volumes arrive later through their marks, and a ButtonTie
 * on their node removes the buttons along with them, so no button outlives what its functions
 * refer to.
 */
#include "devtools/performance/perfomance_tester.h"

#include "engine/core/text.h"
#include "engine/machine/screen.h"
#include "engine/render/environment.h"

using namespace engine;

namespace Orvik::DeveloperUtilities {
namespace {

// On the node of what a button controls: the button goes when that node does.
class ButtonTie : public Component {
public:
    explicit ButtonTie(Node& button) : _button(button) {}

private:
    void OnDestroy() override {
        // The button may have been destroyed before the node it is tied to.
        if (!_button) return;
        _button->SetActive(false);
        _button->Destroy();
    }

    Ref<Node> _button;
};

}  // namespace

void PerfomanceTester::InitInternal() {
    SetupScreenResolution();
    SetupDPIFactor();
    SetupSkybox();
}

void PerfomanceTester::TogglePanel() {
    BaseDeveloperTool::TogglePanel();
    // A level loaded while the panel was closed may have brought another skybox.
    if (isOpened) RememberSkybox();
}

void PerfomanceTester::SetupScreenResolution() {
    initialScreenResolution = Screen::Size();
    AddSlider("Resolution: ", [this](float factor) {
        // The factor applies to the size at the start, so moving the slider repeatedly does not
        // compound.
        const Vector2Int size(initialScreenResolution * factor);
        Screen::SetResolution(size.x, size.y);
    });
}

void PerfomanceTester::SetupDPIFactor() {
    AddSlider("DPI: ", &Screen::SetDpiFactor);
}

void PerfomanceTester::SetupSkybox() {
    AddButton(
        *holder, "Skybox", [] { return GetEnvironment().skybox != nullptr; },
        [this](bool on) {
            // Has to come before the skybox is cleared, or there would be nothing to put back.
            RememberSkybox();
            GetEnvironment().skybox = on ? skyboxMaterial : nullptr;
        });
}

void PerfomanceTester::RememberSkybox() {
    if (GetEnvironment().skybox) skyboxMaterial = GetEnvironment().skybox;
}

void PerfomanceTester::SetupDirectionalLight(Light* light) {
    if (!light) return;
    const Ref<Light> sun = light;
    light->node.Add<ButtonTie>(AddButton(
        *holder, "Shadows", [sun] { return sun->shadows != Shadows::None; },
        [sun](bool on) {
            // Switching back on gives soft shadows, even if the light had another kind before.
            sun->shadows = on ? Shadows::Soft : Shadows::None;
            Quality::LiftShadowLimit(on);
        }));
}

void PerfomanceTester::SetupVolume(PostProcessVolume* volume) {
    if (!volume) return;
    const Ref<PostProcessVolume> effects = volume;
    volume->node.Add<ButtonTie>(AddButton(
        *holder, "Post Processing", [effects] { return effects->IsEnabled(); },
        [effects](bool on) {
            effects->SetEnabled(on);
            Quality::LiftPostProcessingLimit(on);
        }));

    for (std::size_t i = 0; i < volume->profile.size(); ++i) {
        // Effects that are inactive at this point get no button.
        if (!volume->profile[i].active) continue;
        volume->node.Add<ButtonTie>(AddButton(
            *content, ReplaceAll(volume->profile[i].name, "(Clone)", ""),
            [effects, i] { return effects->profile.at(i).active; },
            [effects, i](bool on) {
                // Looked up by index on each use, so the profile must keep its order while the
                // button exists.
                effects->profile.at(i).active = on;
                // Switching one effect off leaves the limit lifted, because others may still be
                // on.
                if (on) Quality::LiftPostProcessingLimit(true);
            }));
    }
}

void PerfomanceTester::AddSlider(std::string header, std::function<void(float)> execute) {
    perfomanceTesterSliderPrefab.Instantiate({.parent = holder.Get()})
        .Init(std::move(header), "{0:0.0}", 1, std::move(execute));
}

Node& PerfomanceTester::AddButton(Node& parent, std::string label, std::function<bool()> isOn,
                                  std::function<void(bool)> setOn) {
    PerfomanceTesterButton& button = perfomanceTesterButtonPrefab.Instantiate({.parent = &parent});
    // Copied before the label is moved from in the next call.
    button.node.name = label;
    button.Init(std::move(label), std::move(isOn), std::move(setOn));
    return button.node;
}

void PerfomanceDirectionalLight::OnValidate() {
    if (!_directionalLight) _directionalLight = node.Get<Light>();
}

void PerfomancePPVolume::OnValidate() {
    if (!_volume) _volume = node.Get<PostProcessVolume>();
}

}  // namespace Orvik::DeveloperUtilities
