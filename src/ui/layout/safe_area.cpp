/*
 * Turns the screen's safe rectangle, less a strip for a banner at the bottom, into anchors and
 * applies them to panels. One `SafeArea` for the run holds the anchors along with the screen
 * values last seen. The getters return only what is stored, so the layouts call `Refresh` first,
 * which recalculates when the area, size or orientation has changed.
 */
#include "ui/layout/safe_area.h"

#include "engine/core/run_state.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Orvik::Helpers {

void SafeArea::Refresh() {
    SafeArea& self = RunState<SafeArea>();
    const Rect area = Screen::SafeArea();
    const Vector2Int size(Screen::Width(), Screen::Height());
    const ScreenOrientation orientation = Screen::Orientation();
    if (area == self.LastSafeArea && size == self.LastScreenSize && orientation == self.LastOrientation)
        return;
    self.LastScreenSize = size;
    self.LastOrientation = orientation;
    self.CalculateSafeArea(area);
}

Vec2 SafeArea::AnchorMin() {
    return RunState<SafeArea>()._anchorMin;
}

Vec2 SafeArea::AnchorMax() {
    return RunState<SafeArea>()._anchorMax;
}

void SafeArea::CalculateSafeArea(const Rect& area) {
    // Stored before the checks below, so an unusable area is not tried again until something
    // changes. The earlier anchors stay in place meanwhile.
    LastSafeArea = area;
    if (Screen::Width() < 1 || Screen::Height() < 1) return;
    // Only the bottom edge is raised: a banner of 144 pixels on a screen 1600 high lifts an area
    // that starts at 0 to 0.09.
    const Vec2 min = (area.min + Vec2(0, CalculateBannerHeight())) / Screen::Size();
    const Vec2 max = area.Max() / Screen::Size();
    if (std::min({min.x, min.y, max.x, max.y}) < 0) return;
    _anchorMin = min;
    _anchorMax = max;
}

int SafeArea::CalculateBannerHeight() {
    // In points, which are pixels at the base density.
    struct Banner {
        int tallestScreen;
        int height;
    };
    constexpr Banner kBanners[] = {{400, 32}, {720, 64}, {896, 72}};
    constexpr int kTallestBanner = 96;
    constexpr float kBaseDpi = 160;

    // Rounded to a whole factor: 420 dpi is 2.625 times the base and counts as 3.
    const int density = RoundToInt(Screen::Dpi() / kBaseDpi);
    // The limits rise, so the first that fits is the right one. At density 2, a height of 1600
    // exceeds 800 and 1440 but not 1792, which gives 72 * 2 = 144 pixels.
    for (const Banner& banner : kBanners) {
        if (Screen::Height() <= banner.tallestScreen * density) return banner.height * density;
    }
    return kTallestBanner * density;
}

void SafeAreaLayout::Awake() {
    safeContent = node.Get<RectTransform>();
    ApplySafeArea();
}

void SafeAreaLayout::ApplySafeArea() {
    SafeArea::Refresh();
    safeContent->SetAnchors(SafeArea::AnchorMin(), SafeArea::AnchorMax());
}

void SafeAreaVisualizer::ApplySafeArea() {
    SafeArea::Refresh();
    // The top and bottom panels span the full width and meet the safe area at its upper and lower
    // anchors, so insets at the sides are covered by none of the three.
    topPanel->SetAnchors({0, SafeArea::AnchorMax().y}, {1, 1});
    safeAreaPanel->SetAnchors(SafeArea::AnchorMin(), SafeArea::AnchorMax());
    bottomPanel->SetAnchors({0, 0}, {1, SafeArea::AnchorMin().y});
}

}  // namespace Orvik::Helpers
