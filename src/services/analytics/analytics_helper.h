#pragma once

#include <string>

// Reports the player's progress to the analytics SDK and to the publisher's kit.
class AnalyticsHelper {
public:
    static void Init();

    // Seed the counters with what the saved game holds.
    static void SetUpgrades(int addNumber, int mergeNumber, int speedNumber, int capacityNumber);
    static void SetBaseLevel(int baseLevel);

    static void StartLevel(int level);
    // These two report nothing unless a level has been started.
    static void CompleteLevel(int level);
    static void FailLevel();

    static void BuyCarriage();
    static void MergeCarriage();
    static void SpeedUpgrade();
    static void CapacityUpgrade();
    static void BaseLevel();

    // A level index of the wrapper's own, kept in the preferences.
    static void IncrementLevel();
    static int GetCurrentLevelIndex();
    static std::string GetCurrentLevelName();

    static void LogMessage(const std::string& message);
};
