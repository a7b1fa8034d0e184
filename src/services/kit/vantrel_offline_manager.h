#pragma once

#include <memory>
#include <string>

#include "engine/time/routine.h"

namespace VantrelSpace {

struct VantrelSavedSettings;

// Asks the time service once a second, sums up the time for which it can't be reached, and reports the sum
// when it answers again.
class VantrelOfflineManager {
public:
    struct Shared {
        float WaitForSecounds = 0;  // the shortest stretch that is added to the sum
        VantrelSavedSettings* SavedSettings = nullptr;
        std::string SavePath;
        std::unique_ptr<engine::Object> _offlineTokenSource;  // owns the loop, which ends with it
        double _startTime = 0;                                // of the open stretch; 0 for none
        bool _isServerOffline = false;
    };

    static Shared& State();

    static void StartTracking();
    static void CancelOfflineTask();
    // One step of the loop.
    static void OfflineTimeTracker();

    static std::string AdjustTimeForAnalytics(float context);
    static void SendEvent(const std::string& context);
    static void SaveOfflineTime();
    static int GetServerTime();
    static bool IsServerOffline(int serverTime);

private:
    static engine::Routine OfflineTimePingAsync();
};

}  // namespace VantrelSpace
