/*
 * Runs the AdaptivePerformanceController at chosen frame rates and checks which quality level it
 * applies, stores and reports. Start launches an engine, hands it records kept in memory and
 * builds a controller that aims at 60. RunAt then supplies frames of equal length, and switches
 * gathers the levels that the quality event reports. Start overwrites the stored level but no
 * other setting, so a test can prepare the rest of the record beforehand.
 */
#include <gmock/gmock.h>

#include "devtools/performance/adaptive_performance_controller.h"
#include "engine/machine/screen.h"
#include "engine/render/environment.h"
#include "support/engine_test.h"

using namespace engine;
using namespace SaveLoadSystem;
using Controller = AdaptivePerformance::AdaptivePerformanceController;
using testing::ElementsAre;

namespace {

// Keeps the records in memory and fails the test if a save is asked for. Clearing loaded imitates
// saves that aren't ready yet.
class RecordsInMemory : public ISaveLoadSystem {
public:
    std::unique_ptr<SaveData> data = std::make_unique<SaveData>();
    TilesSaveData tiles;
    UpgradesSaveData upgrades;
    bool loaded = true;

    SaveData& Data() override { return *data; }
    TilesSaveData& TilesData() override { return tiles; }
    UpgradesSaveData& UpgradesData() override { return upgrades; }
    void Initialize() override { loaded = true; }
    void Save() override { ADD_FAILURE() << "The controller asked for a save"; }
    void Load() override {}
    // Same values in a new object: a reference taken from Data() before the reset is dangling
    // afterwards.
    void Reset() override { data = std::make_unique<SaveData>(*data); }
    void SaveTogether(const std::function<void()>& changes) override { changes(); }
    bool IsInitialized() const override { return loaded; }
};

class AdaptiveQuality : public EngineTest {
protected:
    // Quits while records, loader and switches still exist, as members are destroyed only after
    // this body and the running engine has been given all three.
    ~AdaptiveQuality() override { Quit(); }

    // A new run, aiming at 60 in windows of 1 s.
    Controller& Start(int storedLevel, const std::function<void(Controller&)>& adjust = {}) {
        Launch({});
        Stored().QualitySettings = storedLevel;
        Scenes::Persistent().container.BindInstance<ISaveLoadSystem>(records);
        Scenes::Persistent().container.BindInstance(loader);
        switches.clear();
        Controller::OnQualityChangeEvent().Add(&loader, [this](int level) { switches.push_back(level); });
        const Node& node = Build([&](Node& root) {
            auto& controller = root.Add<Controller>();
            controller.targetFPS = 60;
            controller.highQualityPreset = {.qualityLevel = 2, .screenResolutionPercent = 1};
            controller.mediumQualityPreset = {.qualityLevel = 1, .screenResolutionPercent = 0.75f};
            controller.lowQualityPreset = {.qualityLevel = 0, .screenResolutionPercent = 0.5f};
            controller.checkFPSPause = {1};
            // Comes after the defaults, so a test can override any of them.
            if (adjust) adjust(controller);
        });
        return *node.Get<Controller>();
    }

    void RunAt(double fps, double seconds) {
        // The number of frames is rounded: 49.9 for 1.5 s makes 75 steps.
        for (int i = RoundToInt(fps * seconds); i > 0; --i) GetEngine().Step(1 / fps);
    }

    SettingsData& Stored() { return records.data->Settings; }

    RecordsInMemory records;
    SceneLoader loader;
    std::vector<int> switches;
};

TEST_F(AdaptiveQuality, StepsOnlyBeyondItsOffsets) {
    // With a target of 60, level 1 must hold at 50.1 and 79.9, and be left at 49.9 and 80.5. In
    // 1.5 s just one window closes, so one step is the most there can be.
    const std::pair<double, int> cases[] = {{49.9, 0}, {50.1, 1}, {79.9, 1}, {80.5, 2}};
    for (const auto& [fps, level] : cases) {
        Start(1);
        RunAt(fps, 1.5);
        EXPECT_EQ(Quality::Level(), level) << fps;
        EXPECT_EQ(Stored().QualitySettings, level) << fps;
    }
}

TEST_F(AdaptiveQuality, MovesOnePresetAWindowAndAppliesAllOfIt) {
    machine.display.refreshRate = 120;
    Start(2);
    // Three windows close in 3.5 s, but from level 2 there are only two steps down.
    RunAt(20, 3.5);
    EXPECT_THAT(switches, ElementsAre(1, 0));
    // Half of 1080 x 1920, from the low preset's 0.5.
    EXPECT_EQ(Screen::RenderSize(), Vector2Int(540, 960));
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    RunAt(200, 3);
    EXPECT_THAT(switches, ElementsAre(1, 0, 1, 2));
    EXPECT_EQ(Screen::RenderSize(), Vector2Int(1080, 1920));
    EXPECT_EQ(Screen::TargetFrameRate(), 120);
    EXPECT_TRUE(Quality::Current().antiAliasing);
    EXPECT_EQ(CountLogged("Screen refresh rate120"), 1);
}

TEST_F(AdaptiveQuality, WindowsFollowTheListAndAPresetMayBeLeftOut) {
    Controller& controller = Start(2, [](Controller& c) {
        c.checkFPSPause = {1, 4};
        // With the middle preset left out, the switches go straight from 2 to 0 and back.
        c.mediumQualityPreset.isAutoChange = false;
    });
    RunAt(20, 1.2);
    EXPECT_THAT(switches, ElementsAre(0));

    // Must not go back to the first window: one of 1 s would switch within the 3.8 s that follow,
    // while the second one lasts 4 s.
    controller.EnableAutoSettings();
    RunAt(200, 3.8);
    EXPECT_THAT(switches, ElementsAre(0));
    RunAt(200, 0.4);
    EXPECT_THAT(switches, ElementsAre(0, 2));
}

TEST_F(AdaptiveQuality, WaitsForTheSavesAndFollowsTheRecordThroughAReset) {
    records.loaded = false;
    Start(2);
    RunAt(20, 2);
    // Changed while the controller still waits, so it has to read the level once the saves are
    // ready and not before.
    Stored().QualitySettings = 1;
    records.Initialize();
    Step();
    EXPECT_EQ(Quality::Level(), 1);

    // The level that is stored next must land in the new object, which a kept reference would
    // miss.
    records.Reset();
    RunAt(20, 1.2);
    EXPECT_EQ(Stored().QualitySettings, 0);
}

TEST_F(AdaptiveQuality, LoadingIsNotMeasured) {
    Start(2);
    // Lets the controller start before the loading events are raised.
    Step();
    loader.OnLevelStartLoading.Raise();
    RunAt(5, 2.6);
    loader.OnLevelLoaded.Raise();
    RunFor(1);
    EXPECT_THAT(switches, ElementsAre());
    RunAt(5, 2);
    EXPECT_FALSE(switches.empty());
}

TEST_F(AdaptiveQuality, AStallThatOpensAWindowIsOnlyOneOfItsSamples) {
    Start(2);
    RunAt(60, 0.9);
    // As one sample among some sixty, this frame leaves a mean of about 59 x 60 / 60 = 59, which
    // is no reason to step. Frames divided by time would give nearly 0.
    GetEngine().Step(120);
    RunAt(60, 3);
    EXPECT_THAT(switches, ElementsAre());
}

TEST_F(AdaptiveQuality, WithoutAutomaticQualityOnlyTheNearestPresetIsApplied) {
    Stored().AutoQualitySettings = false;
    // The presets are now 3, 1 and 0. The stored 2 is as near to 1 as to 3, and the tie goes to 3
    // without changing the record.
    Controller& controller = Start(2, [](Controller& c) { c.highQualityPreset.qualityLevel = 3; });
    RunAt(20, 3);
    EXPECT_EQ(controller.qualityLevelDebug, 3);
    EXPECT_EQ(Stored().QualitySettings, 2);

    // The distance from 0 to the smallest int doesn't fit an int, yet the nearest preset must
    // still be found. The argument 3 below has no say, as the record decides.
    Stored().QualitySettings = std::numeric_limits<int>::min();
    controller.OnQualityLevelSettingsChanged(3);
    EXPECT_EQ(Quality::Level(), 0);

    Stored().AutoQualitySettings = true;
    controller.OnAutoQualitySettingsChanged(true);
    RunAt(200, 1.5);
    controller.OnAutoQualitySettingsChanged(false);
    RunAt(200, 2);
    // Only the automatic step from 0 to 1 was reported, not the presets applied while the
    // automatic quality was off.
    EXPECT_THAT(switches, ElementsAre(1));
}

TEST_F(AdaptiveQuality, AnEmptyListOfWindowsTurnsCheckingOff) {
    Start(2, [](Controller& c) { c.checkFPSPause.clear(); });
    RunAt(20, 3);
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(CountLogged("checkFPSPause"), 1);
}

}  // namespace
