/*
 * Probes the time service in a loop and turns the answers into a sum of offline seconds.
 * StartTracking starts the loop, whose step closes or extends the open stretch, and the first
 * answer after an outage sends the sum as one offline_time event. The sum lives in SavedSettings
 * and is written out when it changes, so SavedSettings and SavePath have to be set before tracking
 * starts.
 */
#include "services/kit/vantrel_offline_manager.h"

#include "engine/core/run_state.h"
#include "engine/time/time.h"
#include "services/kit/vantrel_manager.h"
#include "services/kit/vantrel_platform_manager.h"
#include "services/kit/vantrel_server_manager.h"

using namespace engine;

namespace VantrelSpace {

VantrelOfflineManager::Shared& VantrelOfflineManager::State() {
    return RunState<Shared>();
}

void VantrelOfflineManager::StartTracking() {
    // Replacing the owner ends a loop that is already running, so a second call doesn't leave two.
    State()._offlineTokenSource = std::make_unique<Object>();
    StartTask(*State()._offlineTokenSource, OfflineTimePingAsync());
}

void VantrelOfflineManager::CancelOfflineTask() {
    State()._offlineTokenSource.reset();
}

Routine VantrelOfflineManager::OfflineTimePingAsync() {
    for (;;) {
        OfflineTimeTracker();
        // The clock stands still during a frame. A second counted from before the blocking request might be
        // over already, and a silent service would then stall every frame.
        co_await NextFrame();
        co_await RealSeconds(1);
    }
}

void VantrelOfflineManager::OfflineTimeTracker() {
    Shared& state = State();
    float& offlineTime = state.SavedSettings->offlineTime;
    const double now = Time::RealNow();
    state._isServerOffline = IsServerOffline(GetServerTime());

    if (!state._isServerOffline) {
        state._startTime = 0;
        if (offlineTime == 0) return;
        SendEvent(AdjustTimeForAnalytics(std::exchange(offlineTime, 0)));
        SaveOfflineTime();
    } else if (state._startTime == 0) {
        state._startTime = now;
    } else if (now - state._startTime >= state.WaitForSecounds) {
        // Moves the start up to now, so no second counts twice. With WaitForSecounds at 5 and a
        // stretch opened at 100, the step at 105 adds 5 and reopens at 105; if the service answers
        // at 108, the 3 seconds since then are not counted.
        offlineTime += static_cast<float>(now - std::exchange(state._startTime, now));
        SaveOfflineTime();
    }
}

std::string VantrelOfflineManager::AdjustTimeForAnalytics(float context) {
    return std::to_string(RoundToInt(context));
}

void VantrelOfflineManager::SendEvent(const std::string& context) {
    VantrelPlatformManager::SendEvent("offline_time", 0, 0, context);
}

void VantrelOfflineManager::SaveOfflineTime() {
    WriteSettings(*State().SavedSettings, State().SavePath);
}

int VantrelOfflineManager::GetServerTime() {
    return VantrelServerManager::GetServerTime();
}

bool VantrelOfflineManager::IsServerOffline(int serverTime) {
    return serverTime == VantrelServerManager::kNoTime;
}

}  // namespace VantrelSpace
