#pragma once

#include "engine/machine/screen.h"
#include "engine/scene/component.h"

namespace Orvik::Helpers {

// The part of the screen that is clear of notches and of a banner at the bottom, as anchors.
class SafeArea {
public:
    // Cheap unless the screen has changed.
    static void Refresh();
    static engine::Vec2 AnchorMin();
    static engine::Vec2 AnchorMax();

private:
    void CalculateSafeArea(const engine::Rect& area);
    static int CalculateBannerHeight();

    engine::Rect LastSafeArea;
    engine::Vector2Int LastScreenSize{0};
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::Portrait;
    engine::Vec2 _anchorMin{0};
    engine::Vec2 _anchorMax{0};
};

// Fits its rectangle to the safe area, once.
class SafeAreaLayout : public engine::Component {
private:
    void Awake() override;
    void ApplySafeArea();

    engine::Ref<engine::RectTransform> safeContent;
};

// Keeps one panel on the safe area, one above it and one below.
class SafeAreaVisualizer : public engine::Component {
public:
    engine::Ref<engine::RectTransform> safeAreaPanel;
    engine::Ref<engine::RectTransform> topPanel;
    engine::Ref<engine::RectTransform> bottomPanel;

private:
    void Update() override { ApplySafeArea(); }
    void ApplySafeArea();
};

}  // namespace Orvik::Helpers
