#pragma once

#include <string>

namespace VantrelSpace {

// The kit's calls to its native side.
class VantrelPlatformManager {
public:
    static constexpr const char* VantrelJava = "com.Vantrel.VantrelJava";
    static constexpr const char* VantrelActivity = "com.Vantrel.VantrelActivity";

    static void Init(const std::string& appToken, const std::string& gameId);
    // Dropped while the kit isn't ready. A revenue of -1 or less stands for none.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                          const std::string& fps = "", const std::string& placement = "",
                          const std::string& adNetwork = "", const std::string& networkPlacementID = "",
                          double revenue = 0, bool batchMode = true);
    static void SendEventAndroid(const std::string& eventName, const std::string& sendEventJsonString,
                                 const std::string& fps);
    static void showRatePopup();
    static void initializeFB();
    static int GetApplicationStartTimestamp();
};

}  // namespace VantrelSpace
