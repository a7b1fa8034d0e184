#pragma once

#include "engine/scene/component.h"

namespace Orvik::Analytics {

// Counts the first ten minutes of play, over all runs, and reports each full minute.
class PlaytimeAnalytics : public engine::Component {
public:
    static constexpr const char* PlaytimeKey = "Playtime";
    static constexpr int SecondsInMinute = 60;
    static constexpr int BenchmarkTimeInSeconds = 600;

    static void Initialize();
    static int GetPlaytime();
    static void SavePlaytime(int newTime);

private:
    void Start() override { StartRoutine(CountSeconds()); }
    static engine::Routine CountSeconds();
};

}  // namespace Orvik::Analytics
