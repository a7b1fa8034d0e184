#pragma once

#include "devtools/panel/base_developer_tool.h"
#include "devtools/performance/perfomance_tester_widgets.h"
#include "engine/scene/template.h"

namespace Orvik::DeveloperUtilities {

// Switches rendering features while the game runs, to see what each costs. Shadows and post-processing
// that are switched on here show at every quality level.
class PerfomanceTester : public BaseDeveloperTool {
public:
    engine::Ref<engine::Node> holder;
    engine::Template<PerfomanceTesterButton> perfomanceTesterButtonPrefab;
    engine::Template<PerfomanceTesterSlider> perfomanceTesterSliderPrefab;

    void InitInternal() override;
    void TogglePanel() override;

    // The buttons that these add go when the light or the volume does. Null adds none.
    void SetupDirectionalLight(engine::Light* light);
    void SetupVolume(engine::PostProcessVolume* volume);

private:
    void SetupScreenResolution();
    void SetupDPIFactor();
    void SetupSkybox();
    void RememberSkybox();
    void AddSlider(std::string header, std::function<void(float)> execute);
    engine::Node& AddButton(engine::Node& parent, std::string label, std::function<bool()> isOn,
                            std::function<void(bool)> setOn);

    engine::Vec2 initialScreenResolution{0};
    engine::MaterialPtr skyboxMaterial;  // the last one that was set
};

// These two marks hand what is on their node to the tester when their scene starts.
class PerfomanceDirectionalLight : public engine::Component {
public:
    engine::Ref<engine::Light> _directionalLight;

    void Construct(PerfomanceTester& tester) { _perfomanceTester = tester; }

private:
    void OnValidate() override;
    void Start() override { _perfomanceTester->SetupDirectionalLight(_directionalLight.Get()); }

    engine::Ref<PerfomanceTester> _perfomanceTester;
};

class PerfomancePPVolume : public engine::Component {
public:
    engine::Ref<engine::PostProcessVolume> _volume;

    void Construct(PerfomanceTester& tester) { _perfomanceTester = tester; }

private:
    void OnValidate() override;
    void Start() override { _perfomanceTester->SetupVolume(_volume.Get()); }

    engine::Ref<PerfomanceTester> _perfomanceTester;
};

}  // namespace Orvik::DeveloperUtilities
