/*
 * Slides two lists of clouds between their resting x and 0 while the background and the loading
 * text fade. Awake records the resting positions, so it must run before Animate or JumpTo; until
 * then AllClouds is empty and no cloud moves.
 */
#include "frame/fader/fader_cloud_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/extensions.h"

using namespace engine;

namespace Orvik::SceneFader {

void FaderCloudAnimation::Awake() {
    for (const auto& cloud : leftParts) startLeftPartPos.push_back({cloud, cloud->rect.AnchoredPosition().x});
    for (const auto& cloud : rightParts)
        startRightPartPos.push_back({cloud, cloud->rect.AnchoredPosition().x});
}

Routine FaderCloudAnimation::Animate(bool covered) {
    const float longest = minMaxMoveTime.y;
    tween::Fade(*bgImage, covered ? 1 : 0, longest);
    tween::Fade(*loadingText, covered ? 1 : 0, longest);
    for (const auto& [cloud, startX] : AllClouds()) {
        // Each cloud draws its own time from the range, and the wait below lasts for the top of
        // it: with 1 to 2 seconds the routine ends after 2.
        tween::AnchoredX(cloud->rect, covered ? startX : 0, Extensions::GetRandom(minMaxMoveTime));
    }
    co_await Seconds(longest);
}

void FaderCloudAnimation::JumpTo(bool covered) {
    // A running tween would overwrite the values set here on its next step.
    tween::Kill(*bgImage);
    tween::Kill(*loadingText);
    bgImage->color.a = loadingText->alpha = covered ? 1 : 0;
    for (const auto& [cloud, startX] : AllClouds()) {
        tween::Kill(cloud->rect);
        cloud->rect.SetAnchoredPosition({covered ? startX : 0, cloud->rect.AnchoredPosition().y});
    }
}

std::vector<FaderCloudAnimation::CloudStartPos> FaderCloudAnimation::AllClouds() const {
    std::vector<CloudStartPos> all = startLeftPartPos;
    all.insert(all.end(), startRightPartPos.begin(), startRightPartPos.end());
    return all;
}

}  // namespace Orvik::SceneFader
