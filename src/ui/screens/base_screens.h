#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// How one panel of a screen pops in.
struct UIElementAppearData {
    engine::Ref<engine::Node> elementTransform;
    float startValue = 0;  // scales
    float endValue = 1;
    float appearElementTime = 0.3f;
    float appearElementDelay = 0.2f;  // real seconds after the panel before it has begun
    engine::Ease appearElementEase = engine::Ease::OutBounce;
};

// The bases of every screen. An override calls its base first.
namespace Orvik::UI {

// Switches its content on and off. Its own node stays active, so its routines outlast a hide.
class BaseUIBehaviour : public engine::Component {
public:
    bool hideOnInit = false;
    engine::Ref<engine::Node> content;

    engine::Event<> OnShow;
    engine::Event<> OnHide;

    virtual void Show();
    virtual void Hide() { HideInstant(); }
    virtual void HideInstant();

protected:
    virtual void Init();

private:
    void Start() final { Init(); }
};

// Fades in and out, and is transparent until it is first shown.
class BaseCanvasGroupUI : public BaseUIBehaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // taken from its own node
    float fadeTime = 0.5f;

    void Show() override;
    void Hide() override;

protected:
    void OnValidate() override;
    void Init() override;

private:
    engine::Tween Fade(float from, float to);

    engine::Tween _fade;
};

// Its panels pop in one after another.
class AnimatedPanelsScreenUI : public BaseCanvasGroupUI {
public:
    std::vector<UIElementAppearData> panels;

    void Show() override;
    void Hide() override;
    void HideInstant() override;

private:
    engine::Routine AppearCoroutine();
    void KillElementsTweens();
    void CollapsePanels();
};

class BaseEndScreenUI : public AnimatedPanelsScreenUI {};

}  // namespace Orvik::UI
