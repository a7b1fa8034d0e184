#pragma once

#include "engine/scene/component.h"

namespace Orvik::UI {

// A countdown with a bar. Nothing happens when it runs out.
class ReviveTimerUI : public engine::Component {
public:
    engine::Ref<engine::Image> timerBar;
    engine::Ref<engine::Text> timerText;
    float reviveSeconds = 10;  // a whole number

    void StartTimer();
    void StopTimer() { timerRoutine.Stop(); }

private:
    engine::Routine CountDown();

    engine::RoutineHandle timerRoutine;
};

}  // namespace Orvik::UI
