/*
 * Runs the revive countdown as a routine that drains the bar and updates the number. StartTimer
 * stops an earlier run first, so two never count at once.
 */
#include "ui/screens/revive_timer_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "ui/number_format.h"

using namespace engine;

namespace Orvik::UI {
namespace {

constexpr float kLeadIn = 0.5f;
constexpr float kShakeTime = 0.5f;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrations = 10;

}  // namespace

void ReviveTimerUI::StartTimer() {
    StopTimer();
    timerRoutine = StartRoutine(CountDown());
}

Routine ReviveTimerUI::CountDown() {
    float remaining = reviveSeconds;
    timerText->text = FormatNumber(remaining);
    // StopTimer ends only the routine, so a fill from the last run may still be moving.
    tween::Kill(*timerBar);
    timerBar->fillAmount = 1;
    co_await Seconds(kLeadIn);
    while (remaining > 0) {
        remaining -= 1;
        // From 10, the bar glides to 0.9 during the second, and then the text turns to 9.
        tween::Fill(*timerBar, remaining / reviveSeconds, 1).SetEase(Ease::Linear);
        co_await Seconds(1);
        timerText->text = FormatNumber(remaining);
        tween::ShakeScale(timerText->node, kShakeTime, kShakeStrength, kShakeVibrations);
    }
}

}  // namespace Orvik::UI
