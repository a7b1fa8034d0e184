#pragma once

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "services/kit/config_records.h"
#include "services/kit/records.h"
#include "services/kit/vantrel_localization.h"
#include "services/kit/vantrel_platform_manager.h"

// The placements of the last advertisements started.
class VantralAdsCallBacks {
public:
    static std::string& InterstitialPlacement();
    static std::string& RewardedPlacement();
    static void Init() {}
};

namespace VantrelSpace {

// The centre of the kit. Its one component runs the kit's routines; everything else is class-wide.
class VantrelManager : public engine::Component {
public:
    static constexpr const char* vantrelVersion = "11-01-2023";
    static constexpr const char* VANTREL_GAME_START_COUNT = "vantrel_game_start_count";
    static constexpr const char* VantrelJava = VantrelPlatformManager::VantrelJava;
    // The shortest offline stretch that counts.
    static constexpr float offlineWaitForSeconds = 10;

    struct Shared {
        engine::Ref<VantrelManager> instance;
        VantrelSavedSettings vantrelSavedSettings;
        std::string vantrelSavePath;
        bool initStarted = false;
        bool initialized = false;  // no event leaves the kit before
        double stopwatch = 0;      // the machine's SecondsRunning when Init was called
        RemoteGameConfig remoteConfig;

        // Reported with every event.
        std::string appVersion;
        std::string device;
        std::string deviceId;
        std::string deviceIDFA;
        std::string deviceOS;
        std::string source;
        std::string campaign;
        std::string creative;
        std::string tracker;
        std::string externalDeviceId;
        std::string sourceAppId;

        bool _level_started = false;
        bool _stage_started = false;
        int framesCountFPS = 0;  // since the ping's last sample
        int timePause = 0;       // Unix time of the last loss of focus or pause
        int gameStartCount = 0;
        bool isLoadTimeAlreadySent = false;
        std::string trackingPopupStatus;
        std::string FCMTokenFromIos;
    };

    static Shared& State();

    static void Init();
    static void LoadSettings();
    static void SaveSettings();

    // The bearer token: EMBERLINE_APP_TOKEN in the environment, or else the build setting. Never log it.
    static std::string appToken();
    static bool IsDebuggable();
    // True while no attribution is stored.
    static bool CheckSource();
    static int CurrentTimestampInSeconds();
    static int GetServerTime();
    static void ShowRatePopup();
    static std::string GetLocalizedText(const std::string& key, const TextValue& val1 = {},
                                        const TextValue& val2 = {}, const TextValue& val3 = {},
                                        const TextValue& val4 = {}, const TextValue& val5 = {});
    static void OverrideLanguage(VantrelLanguages language);

    // An event that names no level and stage carries the saved ones.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    static void SendAdEvent(const std::string& eventName, const std::string& placement,
                            const std::string& context, bool batchMode);
    static void SendAdEvent(const std::string& eventName, const std::string& placement,
                            const std::string& networkName, const std::string& networkPlacementID,
                            double revenue, const std::string& context, bool batchMode);
    static void LogGameLoadTime();

    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);

    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);

    // These two wait until the kit is ready, and then store what later events report.
    static void SendAttribution(const std::string& arttributtionSource,
                                const std::string& attributionCampaign,
                                const std::string& attributionCreative,
                                const std::string& attributionTrackerToken,
                                const std::string& attributionExternalDeviceId, const std::string& addGroup);
    static void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                   const std::string& conversionData);

    // For the native side to call.
    static void TrackingPopupCallback(const std::string& status);
    static void GetFcmTokenFromIos(const std::string& fcm_token);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { ++State().framesCountFPS; }
    void OnLogMessage(const std::string& message, const std::string& stackTrace, engine::LogType type);
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool pause);

    engine::Routine InitRoutine();
    static engine::Routine CheckIdfa();
    static engine::Routine PingRoutine();
    static void OfflineTimePingRoutine();
    static engine::Routine SendAttributionRoutine(std::string source, std::string campaign,
                                                  std::string creative, std::string trackerToken,
                                                  std::string externalDeviceId, std::string adGroup);
    static engine::Routine SendConversionDataRoutine(std::map<std::string, std::string> dictionary,
                                                     std::string conversionData);
    static void AdoptSavedAttribution();
};

// Ends once the kit is ready.
engine::Wait UntilKitIsReady();

// Replaces a settings file. A failure is logged, and not tried again.
void WriteSettings(const VantrelSavedSettings& settings, const std::string& path);

}  // namespace VantrelSpace
