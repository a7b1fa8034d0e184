#pragma once

#include <string>

#include "build_settings.h"

struct RemoteGameConfig;

// The game's way to the publisher's service kit. Events that are sent before the kit is ready are dropped.
class Vantrel {
public:
    static bool initialized();
    static const std::string& appVersion();
    static const RemoteGameConfig& remoteConfig();
    static bool debug();

    static void Init();

    // With the level and stage that were started last.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);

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

    // Blocks for up to 3 s; -1 if the service doesn't answer.
    static int GetServerTime();
    static void ShowRatePopup();
    static void ShowGDPRPopup();
    // Only the first call of a run sends anything.
    static void LogGameLoadTime();
};

class VantrelConfig {
public:
    static constexpr const char* gameId = build_settings::kGameId;

    // The application calls this before its first scene. Nothing else starts the kit.
    static void init() { Vantrel::Init(); }
};
