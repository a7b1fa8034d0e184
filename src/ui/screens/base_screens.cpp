/*
 * Shows and hides screens in layers: one switches the content node, the next fades its canvas
 * group, the last pops panels in one by one. Each Show runs the layer below first, and a faded
 * Hide switches the content off only when the fade completes.
 */
#include "ui/screens/base_screens.h"

#include "engine/ui/canvas.h"

using namespace engine;

namespace Orvik::UI {

void BaseUIBehaviour::Init() {
    if (hideOnInit) HideInstant();
}

void BaseUIBehaviour::Show() {
    content->SetActive(true);
    OnShow.Raise();
}

void BaseUIBehaviour::HideInstant() {
    content->SetActive(false);
    OnHide.Raise();
}

void BaseCanvasGroupUI::OnValidate() {
    canvasGroup = node.Get<CanvasGroup>();
}

void BaseCanvasGroupUI::Init() {
    if (hideOnInit) HideInstant();
    canvasGroup->alpha = 0;
}

void BaseCanvasGroupUI::Show() {
    BaseUIBehaviour::Show();
    Fade(0, 1);
}

void BaseCanvasGroupUI::Hide() {
    // The base Hide calls the virtual HideInstant, so an animated screen also collapses its panels
    // once it has faded.
    Fade(1, 0).OnComplete(this, [this] { BaseUIBehaviour::Hide(); });
}

// A fade-out that went on would take away a screen that has been shown again.
Tween BaseCanvasGroupUI::Fade(float from, float to) {
    _fade.Kill();
    return _fade = tween::Fade(*canvasGroup, to, fadeTime).From(from);
}

void AnimatedPanelsScreenUI::Show() {
    BaseCanvasGroupUI::Show();
    StartRoutine(AppearCoroutine());
}

void AnimatedPanelsScreenUI::Hide() {
    KillElementsTweens();
    BaseCanvasGroupUI::Hide();
}

void AnimatedPanelsScreenUI::HideInstant() {
    KillElementsTweens();
    BaseUIBehaviour::HideInstant();
    CollapsePanels();
}

Routine AnimatedPanelsScreenUI::AppearCoroutine() {
    KillElementsTweens();
    CollapsePanels();
    for (const UIElementAppearData& panel : panels) {
        // The delays add up: with the defaults, panels start at 0.2, 0.4 and 0.6 seconds, and each
        // 0.3 second pop overlaps the next.
        co_await RealSeconds(panel.appearElementDelay);
        tween::Scale(*panel.elementTransform, panel.endValue, panel.appearElementTime)
            .SetEase(panel.appearElementEase)
            .From(panel.startValue);
    }
}

void AnimatedPanelsScreenUI::KillElementsTweens() {
    for (const UIElementAppearData& panel : panels) tween::Kill(*panel.elementTransform);
}

void AnimatedPanelsScreenUI::CollapsePanels() {
    for (const UIElementAppearData& panel : panels) panel.elementTransform->SetLocalScale(0);
}

}  // namespace Orvik::UI
