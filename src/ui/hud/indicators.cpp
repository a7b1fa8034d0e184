/*
 * Shows counts, fractions and stages through images and labels; a bar fills gradually, while its
 * label changes at once.
 */
#include "ui/hud/indicators.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "ui/number_format.h"

using namespace engine;

namespace Orvik::UI {

void StarsUI::SetCount(int count) {
    // A count of 2 lights the stars at 0 and 1. One below zero lights none, and one beyond the
    // list lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < count ? starIcon : starBackgroundIcon;
}

void ProgressBar::SetProgress(float progress) {
    tween::Fill(*bar, progress, fillDuration);
    text->text = fmt::format(fmt::runtime(format), FormatNumber(progress * 100));
}

void ProgressBar::SetProgress(int current, int count) {
    // The casts keep the fraction, so 3 of 4 fills 0.75 of the bar. A count of zero gives an empty
    // bar instead of a division by zero.
    tween::Fill(*bar, count == 0 ? 0 : static_cast<float>(current) / static_cast<float>(count), fillDuration);
    text->text = fmt::format(fmt::runtime(format), current, count);
}

void StageProgress::Stage::Inactive() const {
    image->sprite = inactiveSprite;
}

void StageProgress::Stage::InProgress() const {
    image->sprite = inProgressSprite;
}

void StageProgress::Stage::Done() const {
    image->sprite = doneSprite;
}

void StageProgress::ResetStages() {
    for (const Stage& stage : stages) stage.Inactive();
    stages.at(0).InProgress();
}

void StageProgress::EndStage(int stage) {
    // Stage 1 is at index 0, which makes `stage` itself the index of the one after it.
    stages.at(stage - 1).Done();
    stages.at(stage).InProgress();
}

}  // namespace Orvik::UI
