/*
 * Keeps a node alive across scene loads that adds up play time second by second in the
 * preferences, until the benchmark is passed.
 */
#include "services/analytics/playtime_analytics.h"

#include "engine/machine/preferences.h"
#include "engine/scene/scenes.h"
#include "services/sdk/analytics_sdk.h"

using namespace engine;

namespace Orvik::Analytics {

void PlaytimeAnalytics::Initialize() {
    if (GetPlaytime() > BenchmarkTimeInSeconds) return;
    Node& node = CreateNode("PlaytimeAnalytics");
    KeepAcrossLoads(node);
    node.Add<PlaytimeAnalytics>();
}

int PlaytimeAnalytics::GetPlaytime() {
    return Preferences::GetInt(PlaytimeKey);
}

void PlaytimeAnalytics::SavePlaytime(int newTime) {
    Preferences::SetInt(PlaytimeKey, newTime);
    Preferences::Save();
}

Routine PlaytimeAnalytics::CountSeconds() {
    // Runs up to and including 600, so the last value saved is 601; that makes Initialize skip the
    // counter in later runs. Minute 10 is reported at 600.
    for (int seconds = GetPlaytime(); seconds <= BenchmarkTimeInSeconds;) {
        co_await RealSeconds(1);
        SavePlaytime(++seconds);
        if (seconds % SecondsInMinute != 0) continue;
        Sdk::Analytics().ReportDesign("Playtime:" + std::to_string(seconds / SecondsInMinute), std::nullopt);
    }
}

}  // namespace Orvik::Analytics
