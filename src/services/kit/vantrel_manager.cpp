/*
 * Starts the kit, keeps the state that its parts share and watches the application as it runs.
 * Init loads the settings and starts InitRoutine, which finds the advertising id, waits for the
 * remote configuration, sets up the platform layer and then marks the kit ready; pings and offline
 * tracking follow. The component's callbacks feed the same state: Update counts frames for
 * PingRoutine, and changes of focus and pause time the player's absence.
 */
#include "services/kit/vantrel_manager.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/run_state.h"
#include "engine/machine/machine.h"
#include "engine/time/time.h"
#include "services/kit/record_json.h"
#include "services/kit/vantrel.h"
#include "services/kit/vantrel_attribution.h"
#include "services/kit/vantrel_debug.h"
#include "services/kit/vantrel_offline_manager.h"
#include "services/kit/vantrel_platform_manager.h"
#include "services/kit/vantrel_remote_config.h"
#include "services/kit/vantrel_server_manager.h"
#include "services/sdk/java_bridge.h"

using namespace engine;

namespace VantrelSpace {
namespace {

constexpr float kLongestIdfaWait = 5;  // seconds of real time
constexpr float kConfigPollInterval = 0.1f;
constexpr int kSamplesPerPing = 20;
constexpr int kAbsenceThatRestarts = 120;  // seconds

// A failed call counts as finished, so CheckIdfa goes on at once instead of waiting out its 5 s.
bool IsDeterminingIdfa() {
    try {
        return Sdk::JavaBridge().ReadBool(VantrelManager::VantrelJava, "CheckIdfa");
    } catch (const std::exception& error) {
        Log::Info(error.what());
        return false;
    }
}

std::string ReadIdfa() {
    try {
        return Sdk::JavaBridge().ReadText(VantrelManager::VantrelJava, "IDFA");
    } catch (const std::exception& error) {
        Log::Info(error.what());
        return Sdk::kNoAdvertisingId;
    }
}

}  // namespace

Wait UntilKitIsReady() {
    return Until([] { return VantrelManager::State().initialized; });
}

// The conversion to JSON is inside the try as well, so its errors are logged too and the caller
// carries on.
void WriteSettings(const VantrelSavedSettings& settings, const std::string& path) {
    try {
        GetMachine().Files().Write(path, ToJson(settings));
    } catch (const std::exception& error) {
        Log::Error(std::string("Setting save exception: ") + error.what());
    }
}

VantrelManager::Shared& VantrelManager::State() {
    return RunState<Shared>();
}

void VantrelManager::Init() {
    Shared& kit = State();
    // exchange sets the flag and returns its old value, so a second call leaves here without
    // making another node or routine.
    if (std::exchange(kit.initStarted, true)) return;
    // Taken before the settings are read, so the load time in app_start includes that work.
    kit.stopwatch = GetMachine().SecondsRunning();
    kit.vantrelSavePath = GetMachine().DataFolder() + "/VantrelSettings.json";

    Node& node = CreateNode("[Vantrel]");
    KeepAcrossLoads(node);
    kit.instance = node.Add<VantrelManager>();

    // LoadSettings changes nothing if the file is missing, empty or invalid, so these defaults are
    // what remains then.
    kit.vantrelSavedSettings = {};
    LoadSettings();
    AdoptSavedAttribution();

    const DeviceInfo& device = GetMachine().Device();
    // The id is saved when first taken and later read back from the file, so it stays the same
    // even if the device comes to report another.
    if (kit.vantrelSavedSettings.deviceId.empty()) {
        kit.vantrelSavedSettings.deviceId = device.uniqueId;
        SaveSettings();
    }
    kit.appVersion = GetApplication().version;
    kit.device = device.model;
    kit.deviceId = kit.vantrelSavedSettings.deviceId;
    kit.deviceOS = device.operatingSystem;

    // Started last, as the events that the routine sends report the fields set above.
    kit.instance->StartRoutine(kit.instance->InitRoutine());
}

void VantrelManager::LoadSettings() {
    try {
        const auto text = GetMachine().Files().Read(State().vantrelSavePath);
        if (text && !text->empty()) State().vantrelSavedSettings = FromJson<VantrelSavedSettings>(*text);
    } catch (const std::exception&) {
        Log::Error("Vantrel save file was invalid!");
    }
}

void VantrelManager::SaveSettings() {
    // Before Init there is neither a path nor loaded settings, so nothing is written.
    if (State().initStarted) WriteSettings(State().vantrelSavedSettings, State().vantrelSavePath);
}

std::string VantrelManager::appToken() {
    return GetMachine().EnvironmentVariable("EMBERLINE_APP_TOKEN").value_or(build_settings::kAppToken);
}

bool VantrelManager::IsDebuggable() {
    return VantrelRemoteConfig::State().debug;
}

bool VantrelManager::CheckSource() {
    return State().vantrelSavedSettings.source.empty();
}

// Whole seconds by the device's own clock, whereas GetServerTime asks the service.
int VantrelManager::CurrentTimestampInSeconds() {
    return RoundToInt(GetMachine().UnixTime());
}

int VantrelManager::GetServerTime() {
    return VantrelServerManager::GetServerTime();
}

void VantrelManager::ShowRatePopup() {
    VantrelPlatformManager::showRatePopup();
}

std::string VantrelManager::GetLocalizedText(const std::string& key, const TextValue& val1,
                                             const TextValue& val2, const TextValue& val3,
                                             const TextValue& val4, const TextValue& val5) {
    return VantrelLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void VantrelManager::OverrideLanguage(VantrelLanguages language) {
    VantrelLocalization::OverrideLanguage(language);
}

void VantrelManager::TrackingPopupCallback(const std::string& status) {
    State().trackingPopupStatus = status;
}

// Each handler added here is removed in OnDisable. A new one needs both lines, or it stays
// registered while the component is disabled.
void VantrelManager::OnEnable() {
    Log::OnMessage().Add(this, &VantrelManager::OnLogMessage);
    Loop().FocusChanged.Add(this, &VantrelManager::OnFocusChanged);
    Loop().PauseChanged.Add(this, &VantrelManager::OnPauseChanged);
}

void VantrelManager::OnDisable() {
    Log::OnMessage().Remove(this, &VantrelManager::OnLogMessage);
    Loop().FocusChanged.Remove(this, &VantrelManager::OnFocusChanged);
    Loop().PauseChanged.Remove(this, &VantrelManager::OnPauseChanged);
    VantrelOfflineManager::CancelOfflineTask();
}

void VantrelManager::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
    VantrelDebug::LogCallback(message, stackTrace, type);
}

// An absence of 120 s or more counts as a new start: with focus lost at 1000, a return at 1120
// sends app_start and one at 1119 doesn't. timePause begins at 0, which means no absence yet, so
// gaining focus at launch has no effect.
void VantrelManager::OnFocusChanged(bool hasFocus) {
    const int now = CurrentTimestampInSeconds();
    int& timePause = State().timePause;
    if (!hasFocus) {
        timePause = now;
    } else if (timePause > 0 && now - timePause >= kAbsenceThatRestarts) {
        VantrelPlatformManager::Init(appToken(), VantrelConfig::gameId);
        SendEvent("app_start", "");
    }
}

void VantrelManager::OnPauseChanged(bool pause) {
    // Only the departure is noted here; the return is judged in OnFocusChanged.
    if (pause) State().timePause = CurrentTimestampInSeconds();
}

Routine VantrelManager::InitRoutine() {
    Shared& kit = State();
    const auto& config = VantrelRemoteConfig::State();

    // Awaited first, so that deviceIDFA is filled in before the first event reports it.
    co_await CheckIdfa();
    StartRoutine(VantrelRemoteConfig::RemoteConfigRoutine());
    while (!config.initialized) co_await Seconds(kConfigPollInterval);

    // The configuration's version wins over the application's, and has to be in place before
    // app_start reports it.
    if (!config.version.empty()) kit.appVersion = config.version;
    VantrelPlatformManager::Init(appToken(), VantrelConfig::gameId);
    if (!config.gameSettings.adjust_id.empty()) VantrelAttribution::Init();

    // Must come before app_start, which would otherwise be dropped. It also releases the routines
    // that wait in UntilKitIsReady.
    kit.initialized = true;
    // Seconds since Init become whole milliseconds: 2.5 s gives 2500.
    const auto milliseconds = static_cast<long>((GetMachine().SecondsRunning() - kit.stopwatch) * 1000);
    SendEvent("app_start", fmt::format("{}; Load time: {}ms", vantrelVersion, milliseconds));
    VantralAdsCallBacks::Init();
    StartRoutine(PingRoutine());
    if (config.gameInternalSettings.offline_time_enabled) OfflineTimePingRoutine();
}

// Asks once a frame, for about 5 s at most, and first a frame after the request. If the answer is
// still open by then, the kit goes on with kNoAdvertisingId, so start-up can't hang on it.
Routine VantrelManager::CheckIdfa() {
    const double deadline = Time::RealNow() + kLongestIdfaWait;
    Sdk::JavaBridge().Call(VantrelJava, "determineAdvertisingInfo", {});
    bool determining = true;
    do {
        co_await NextFrame();
        determining = IsDeterminingIdfa();
    } while (determining && Time::RealNow() < deadline);
    State().deviceIDFA = determining ? Sdk::kNoAdvertisingId : ReadIdfa();
}

// Samples the frame rate once a second. No list mixes samples from inside and outside a level.
Routine VantrelManager::PingRoutine() {
    Shared& kit = State();
    double timeFPS = Time::RealNow();
    int timeSendFPS = 0;
    bool prevLevelState = kit._level_started;
    std::vector<int> fpsList;
    kit.framesCountFPS = 0;
    for (;;) {
        co_await RealSeconds(1);
        const auto elapsed = static_cast<float>(Time::RealNow() - timeFPS);
        // Divides by the time that really passed, since the wait can overrun: 60 frames in 1.5 s
        // give 40. exchange reads the count and restarts it in one step.
        const auto fps = static_cast<int>(static_cast<float>(std::exchange(kit.framesCountFPS, 0)) / elapsed);
        timeFPS = Time::RealNow();

        const bool stateChanged = kit._level_started != prevLevelState;
        // A ping goes out at every 20th sample, or early when a level starts or ends.
        // prevLevelState picks the numbers, because the collected samples belong to the time
        // before the change; outside a level both are 0.
        if (++timeSendFPS >= kSamplesPerPing || stateChanged) {
            const VantrelSavedSettings& saved = kit.vantrelSavedSettings;
            SendFPSEvent("ping", prevLevelState ? saved.level : 0, prevLevelState ? saved.stage : 0,
                         fmt::format("[{}]", fmt::join(fpsList, ",")));
            fpsList.clear();
            timeSendFPS = 0;
        }
        // A second in which the state changed covers both sides, so its sample is dropped. At a
        // regular ping the current sample is added after the send and opens the next list.
        if (!stateChanged) fpsList.push_back(fps);
        prevLevelState = kit._level_started;
    }
}

void VantrelManager::OfflineTimePingRoutine() {
    auto& tracker = VantrelOfflineManager::State();
    // The tracker gets a pointer to the live settings, not a copy, so both work on the same data.
    // StartTracking takes no arguments, so these fields are filled in first.
    tracker.SavedSettings = &State().vantrelSavedSettings;
    tracker.SavePath = State().vantrelSavePath;
    tracker.WaitForSecounds = offlineWaitForSeconds;
    VantrelOfflineManager::StartTracking();
}

}  // namespace VantrelSpace
