/*
 * Lets the bot play whole games on the test machine and checks that it wins, earns, survives quits
 * and can be repeated exactly. A test sets the machine's seed, launches a game and puts a Session
 * on the engine, which then plays until a condition holds or a deadline in game seconds passes.
 * The files in the machine's memory outlast a launch, so they carry progress from one game to the
 * next unless a test clears them.
 */
#include "playtest/session.h"

#include <sstream>

#include "content/game.h"
#include "content/level/level_file.h"
#include "gameplay/objects/building.h"
#include "support/level_test.h"

using namespace engine;
using playtest::Session;

namespace {

struct SessionTest : LevelTest {
    SessionTest() { machine.memoryFiles.contents.clear(); }

    // Plays one level from an empty disk to its first win. Returns the trace, one JSON event to a
    // line, with the game seconds as a last line of their own. Files and seed are set before the
    // launch, so that nothing of an earlier game gets into this one.
    std::string TraceOfAWin(std::uint64_t seed) {
        Quit();
        machine.memoryFiles.contents.clear();
        machine.seed = seed;
        Launch(content::MakeGame({content::ParseLevel("test", Sample("rect-plain").dump())}));
        std::ostringstream trace;
        Session session(GetEngine(), seed);
        session.trace = &trace;
        EXPECT_TRUE(session.PlayUntil([&] { return session.Wins() == 1; }, 300));
        return trace.str() + std::to_string(session.GameSeconds());
    }
};

struct SeededSessionTest : SessionTest, testing::WithParamInterface<std::uint64_t> {};

// The end of the range is excluded, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededSessionTest, testing::Range<std::uint64_t>(1, 21),
                         testing::PrintToStringParamName());

TEST_P(SeededSessionTest, TheBotWinsTheShippedLevelsAndBuildsOnItsWay) {
    const std::vector<content::Level> levels = ShippedLevels();
    machine.seed = GetParam();
    Launch(content::MakeGame(levels));
    Session session(GetEngine(), GetParam());
    for (int number = 1; number <= std::ssize(levels); ++number) {
        SCOPED_TRACE(number);
        const double deadline = session.GameSeconds() + 900;
        const auto isEarning = [] { return std::ranges::any_of(Level()._buildings, &Building::IsEarning); };
        int coins = 0;
        do {  // until a building has stayed warm for a second in which nothing is bought
            ASSERT_TRUE(session.PlayUntil(isEarning, deadline));
            // The bot must let go first, or a purchase in the second that follows could hide the
            // income. If the earning stops within that second, the loop plays on and tries again.
            session.GetBot().LetGo();
            Step();
            coins = Coins();
        } while (RunUntil([&] { return !isEarning(); }, 1));
        EXPECT_GT(Coins(), coins);
        ASSERT_TRUE(session.PlayToWins(number, deadline));
        EXPECT_EQ(playtest::LevelNumber(), number + 1);
        EXPECT_THAT(session.FrameMilliseconds(), testing::IsEmpty())
            << "the frames of a won level are let go";
    }
    // Counts the frames of all levels together: one for each step of kFrame seconds that the
    // session played.
    EXPECT_NEAR(static_cast<double>(session.Frames().Count()) * playtest::kFrame, session.GameSeconds(),
                1e-6);
}

TEST_P(SeededSessionTest, TheBotWinsTheShippedLevelsThroughQuitsAtRandomMoments) {
    constexpr int kQuitsInALevel = 2;
    const std::vector<content::Level> levels = ShippedLevels();
    RandomSource random(GetParam());
    // False if the time ran out first.
    const auto playPast = [&](int number, double seconds) {
        // No files are cleared here, so a launch goes on from what the one before it saved. The
        // seeds come from the test's own, which makes a failure repeatable.
        machine.seed = random.Next();
        Launch(content::MakeGame(levels));
        Session session(GetEngine(), machine.seed);
        return session.PlayUntil([&] { return playtest::LevelNumber() > number; }, seconds);
    };
    for (int number = 1; number <= std::ssize(levels); ++number) {
        // The result is ignored, as running out of time is the quit itself. If the level is won on
        // the way, the later calls find its number already passed.
        for (int i = 0; i < kQuitsInALevel; ++i) playPast(number, random.Range(0.0f, 70.0f));
        ASSERT_TRUE(playPast(number, 600)) << number;
    }
    EXPECT_EQ(CountLogged("don't fit"), 0);
}

TEST_F(SessionTest, TheSameSeedGivesTheSameGameAndTheTraceNamesEachResourceOnceAndTheKitsEvents) {
    const std::string trace = TraceOfAWin(5);
    EXPECT_EQ(TraceOfAWin(5), trace);
    EXPECT_NE(TraceOfAWin(6), trace);

    // The last line break stands before the game seconds, so this leaves only the events.
    std::istringstream lines(trace.substr(0, trace.rfind('\n')));
    std::vector<Json> freed;
    double lastRebuild = 0;
    std::vector<std::string> kitEvents;
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line);
        if (event["event"] == "road") {
            freed.push_back(event["freed"]);
            lastRebuild = event.at("seconds");
        }
        // Only events with the full record of 19 keys are taken.
        if (event["event"] == "kit" && event["payload"].size() == 19) kitEvents.push_back(event["name"]);
    }
    // The text starts with the line break, which std::stod skips.
    EXPECT_NEAR(lastRebuild, std::stod(trace.substr(trace.rfind('\n'))), 0.05) << "the time of the win";
    ASSERT_GE(kitEvents.size(), 3u);
    EXPECT_THAT(std::vector(kitEvents.begin(), kitEvents.begin() + 3),
                testing::ElementsAre("app_start", "game_start", "level_start"));
    EXPECT_THAT(kitEvents, testing::IsSupersetOf({"ping", "buy_carriage", "merge_carriage"}));
    std::vector<Json> expected;
    const Json level = Sample("rect-plain");
    for (const Json& step : level["steps"]) expected.push_back(step["freed"]);
    // The roads may be rebuilt in any order, but the match is one to one, so a resource freed
    // twice or not at all fails.
    EXPECT_THAT(freed, testing::UnorderedElementsAreArray(expected));
}

TEST_F(SessionTest, APlayerWhoCannotAffordTheTutorialRestartsPastIt) {
    PutOnDisk(kSaveFile, SaveLoadSystem::SaveData{.Resources = {.Coins = 12}});
    Play(Sample());
    EXPECT_TRUE(Session(GetEngine(), 1).PlayToWins(1, 200));
}

}  // namespace
