/*
 * Plays, wins, jumps and restarts the game and checks what ends up in the save folder, above all
 * when writes fail or the game is killed halfway. The controllers change records in memory and the
 * save system writes those that have changed. Booting again stands for a restart and reads them
 * back. Most tests use files in memory; a recorder keeps the folder's state after each save, and
 * real disk files serve for links, pipes and oversized files. The game has to quit before its file
 * system or the files' contents are swapped, or it could still write into the new ones.
 */
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <set>

#include "frame/data/data_controllers.h"
#include "platform/disk_files.h"
#include "playtest/data_folder.h"
#include "support/game_test.h"
#include "ui/menu_ui.h"

using namespace engine;
using namespace SaveLoadSystem;

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

// Remembers the state of the folder after every write: each is a moment at which the game could be killed.
class RecordingFiles : public platform::MemoryFiles {
public:
    // Each entry copies the whole folder, not just the file written. Writes to paths that don't
    // end in ".dat" are stored without a moment of their own.
    std::vector<std::map<std::string, std::string>> moments;
    std::set<std::string> unwritable;

    void Write(const std::string& path, std::string_view bytes) override {
        // The refusal comes before anything is stored, so a failed write leaves the old file in
        // place and records no moment.
        if (unwritable.contains(path)) throw std::runtime_error("Can't write " + path);
        MemoryFiles::Write(path, bytes);
        if (path.ends_with(".dat")) moments.push_back(contents);
    }
};

class SavingTest : public GameTest {
protected:
    // The game has to end here, because machine.files may point at the recorder or the disk below,
    // and these members are destroyed before the base fixture is.
    ~SavingTest() override { Quit(); }

    static GameResourcesController& Resources() { return Resolve<GameResourcesController>(); }
    static GameProgressController& Progress() { return Resolve<GameProgressController>(); }
    static GameUpgradesController& Upgrades() { return Resolve<GameUpgradesController>(); }
    static TileDictionary& Tiles() { return Resolve<GameTilesController>().Tiles(); }
    static BuildingDictionary& Buildings() { return Resolve<GameBuildingsController>().Buildings(); }

    // Everything that a level does to the records.
    static void Play() {
        Resources().AddCoins(50);
        Progress().SetXPLevel(4);
        Buildings()["Hut"] = 1;
        // Buildings and tiles are changed directly in their dictionaries, so their controllers
        // have to be told to save them.
        Resolve<GameBuildingsController>().Save();
        Upgrades().Carriages()[1] = 3;
        Upgrades().SetSpeed(4);
        Tiles()["(0, 0, 0)"] = {"(0, 0, 0)", GridObjectType::Road};
        Resolve<GameTilesController>().Save();
        Progress().SetLevelGeneratedFirstTime(true);
        Resolve<ISaveLoadSystem>().Save();
    }

    // Returns as soon as the next level has been asked for: the old scene is still active, though
    // the records already belong to the new level.
    void WinAndContinue() {
        Resolve<MenuUI>().ShowWinUI();
        RunFor(0.8);
        Tap(Named("Continue"));
    }

    static void ExpectOwnMap(int level) {
        // Only what belongs to the map is checked here, so this also suits a jump, which keeps
        // coins and upgrades.
        EXPECT_EQ(Progress().CurrentLevel(), level);
        EXPECT_FALSE(Progress().LevelGeneratedFirstTime());
        EXPECT_EQ(Tiles().Count(), 0U);
        EXPECT_EQ(Buildings().Count(), 0U);
    }

    static void ExpectFreshLevel(int level, int coins) {
        ExpectOwnMap(level);
        EXPECT_EQ(Resources().Coins(), coins);
        EXPECT_EQ(Progress().XPLevel(), 1);
        EXPECT_EQ(Upgrades().Speed(), 3);
        EXPECT_EQ(Upgrades().Carriages(), (CarriageDictionary{{0, 1}}));
    }

    platform::MemoryFiles& files = machine.memoryFiles;
    RecordingFiles recorder;
    platform::DiskFiles disk;
};

TEST_F(SavingTest, PlaySurvivesARestart) {
    Boot();
    Play();
    Boot();
    // A new game starts with 100 coins and Play adds 50.
    EXPECT_EQ(Resources().Coins(), 150);
    EXPECT_EQ(Progress().XPLevel(), 4);
    EXPECT_TRUE(Progress().LevelGeneratedFirstTime());
    EXPECT_TRUE(Buildings().Contains("Hut"));
    EXPECT_EQ(Upgrades().Speed(), 4);
    EXPECT_EQ(Upgrades().Carriages(), (CarriageDictionary{{0, 1}, {1, 3}}));
    EXPECT_EQ(Tiles()["(0, 0, 0)"].tileType, GridObjectType::Road);
}

TEST_F(SavingTest, WritesOnlyWhatHasChanged) {
    Boot();
    files.writeCounts.clear();
    Resolve<ISaveLoadSystem>().Save();
    Progress().ToLevel(2);
    Tiles()["a"] = {"a"};
    Resolve<GameTilesController>().Save();
    // Saving without a change writes nothing, ToLevel alone doesn't count as one, and the tile
    // controller's Save only marks its record for a later write.
    EXPECT_TRUE(files.writeCounts.empty());

    GetEngine().SetFocus(false);
    Resources().AddCoins(1);
    // The upgrades file is missing from the counts because nothing in it changed.
    EXPECT_EQ(files.writeCounts, (std::map<std::string, int>{{kSaveFile, 1}, {kTilesFile, 1}}));
    EXPECT_EQ(OnDisk().Progress.Level, 1);
}

TEST_F(SavingTest, ResetKeepsTheLevelTutorialAndSettings) {
    PutOnDisk(kSaveFile,
              SaveData{.Resources = {7, {1, 2}}, .Progress = {5, false, true, 3, 9}, .Settings = {false}});
    Boot();
    Play();
    Resolve<ISaveLoadSystem>().Reset();
    // The 7 coins on disk become the starting 100, and experience and the generated flag go back
    // to their defaults. Level 5, the finished tutorial, the Test list and the settings stay.
    EXPECT_EQ(files.contents[kSaveFile],
              Encode(SaveData{{100, {1, 2}}, {5, false, true, 1, 0}, {false}, {}, true}));
    EXPECT_EQ(files.contents[kTilesFile], Encode(TilesSaveData{.IsChanged = true}));
    EXPECT_EQ(files.contents[kUpgradesFile], Encode(UpgradesSaveData{.IsChanged = true}));
}

TEST_F(SavingTest, ADamagedFileIsSetAsideAndTheOthersAreKept) {
    Boot();
    Play();
    for (const char* garbage : {"first", "second"}) {
        Quit();
        files.contents[kTilesFile] = garbage;
        Boot();
    }
    EXPECT_EQ(CountLogged("TilesData1.dat is damaged"), 2);
    EXPECT_EQ(files.contents["/data/TilesData1.dat.damaged"], "first");
    // The second damaged file gets a number, so it does not replace the first one set aside.
    EXPECT_EQ(files.contents["/data/TilesData1.dat.damaged.2"], "second");
    EXPECT_EQ(Resources().Coins(), 150);
    EXPECT_EQ(Upgrades().Speed(), 4);
    EXPECT_FALSE(Progress().LevelGeneratedFirstTime()) << "the map has to be classified again";
    // Buildings are cleared along with the lost tiles, since they stood on that map; coins and
    // upgrades don't depend on it.
    EXPECT_EQ(Buildings().Count(), 0U);
}

TEST_F(SavingTest, AFileThatCannotBeReadOrMovedYetIsNotOverwrittenLater) {
    const playtest::DataFolder real;
    const std::string intact = Encode(SaveData{.Resources = {777}});
    disk.Write(real.Path() + "/Save.dat", intact);
    Quit();
    machine.files = &disk;
    machine.dataFolder = real.Path() + "/link";
    // A link to itself shuts even root out.
    std::filesystem::create_symlink("link", machine.dataFolder);
    Boot();
    std::filesystem::remove(machine.dataFolder);
    // The same path now leads to the real folder, so the save that could be neither read nor moved
    // at the start is within reach. It has to be set aside before the first write, or the new save
    // would replace it.
    std::filesystem::create_symlink(".", machine.dataFolder);
    Resources().AddCoins(1);
    Quit();
    EXPECT_EQ(disk.Read(real.Path() + "/Save.dat.damaged"), intact);
    // 101 is the starting 100 plus one: the 777 coins were never read and must not turn up here.
    EXPECT_EQ(Decode<SaveData>(disk.Read(real.Path() + "/Save.dat").value()).Resources.Coins, 101);
}

// What a hostile user can leave in the folder: none of it is written through, blocks the start or fills
// memory.
TEST_F(SavingTest, LinksPipesDevicesAndHugeFilesInTheFolderAreNeitherFollowedNorRead) {
    const playtest::DataFolder real;
    const std::string folder = real.Path();
    const std::string outside = folder + "/outside";
    disk.Write(outside, Encode(SaveData{.Resources = {777}}));
    const std::string untouched = disk.Read(outside).value();
    std::filesystem::create_symlink(outside, folder + "/Save.dat");
    // Opening a pipe to read normally waits for a writer, so a plain open would hang the start.
    ASSERT_EQ(mkfifo((folder + "/TilesData1.dat").c_str(), 0644), 0);
    // This device never reaches an end, so reading it whole would fill memory.
    std::filesystem::create_symlink("/dev/zero", folder + "/UpgradesData1.dat");
    disk.Write(folder + "/Preferences.json", "{}");
    // Resizing puts the file one byte over the limit without having to write its contents.
    std::filesystem::resize_file(folder + "/Preferences.json", platform::DiskFiles::kLargestFile + 1);
    for (const char* name : {"Save.dat", "UpgradesData1.dat", "Preferences.json", "VantrelSettings.json"})
        std::filesystem::create_symlink(outside, folder + "/" + name + ".new");
    Quit();
    machine.files = &disk;
    machine.dataFolder = folder;
    Boot();
    EXPECT_EQ(Resources().Coins(), 777) << "a save that is a link is read through it";
    Resources().AddCoins(1);
    Upgrades().SetSpeed(4);
    RunFor(61);  // the playtime is saved every minute
    Quit();

    EXPECT_EQ(CountLogged("Preferences can't be read"), 1);
    // The coins were read through the link, but saving has to replace the link itself, so its
    // target keeps its bytes.
    EXPECT_EQ(disk.Read(outside), untouched);
    EXPECT_EQ(std::filesystem::status(folder + "/TilesData1.dat.damaged").type(),
              std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/UpgradesData1.dat.damaged"));
    for (const char* name : {"Save.dat", "TilesData1.dat", "UpgradesData1.dat", "Preferences.json"}) {
        // symlink_status looks at the entry itself; status would follow a remaining link and
        // report its target as a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder + "/" + name)))
            << name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder + "/" + name + ".new")))
            << name;
    }
    EXPECT_EQ(Decode<SaveData>(disk.Read(folder + "/Save.dat").value()).Resources.Coins, 778);
    EXPECT_EQ(Decode<UpgradesSaveData>(disk.Read(folder + "/UpgradesData1.dat").value()).UpgradesData.speed,
              4);
}

TEST_F(SavingTest, PlayGoesOnWithAFullDiskAndIsSavedOnceThereIsRoom) {
    Boot();
    Play();
    const auto before = files.contents;
    files.full = true;
    for (int i = 0; i < 20; ++i) Resources().AddCoins(1);
    EXPECT_EQ(Resources().Coins(), 170);
    WinAndContinue();
    WaitForLevel();
    RunFor(3);
    // A win puts the coins back to 100, and the reward of 100 lands during the three seconds, so
    // the 170 from before play no part.
    ExpectFreshLevel(2, 200);
    EXPECT_EQ(files.contents, before);
    // More than twenty saves fail here, so the message must not be logged for each of them.
    EXPECT_LE(CountLogged("Not saved"), 3);

    files.full = false;
    // Nothing was written while the disk was full, so the restart has to bring the unsaved records
    // to disk before they are read again.
    Boot();
    ExpectFreshLevel(2, 200);
}

TEST_F(SavingTest, TheOutgoingLevelCannotReachTheRecordsButItsRewardDoes) {
    Boot();
    Play();
    WinAndContinue();
    ExpectFreshLevel(2, 100);
    // The old scene goes on playing under the cover, and each frame tries to change everything.
    // The frame limit ends the loop even if the scene never changes.
    for (int frame = 0; frame < 600 && Scenes::Active().buildIndex == 1; ++frame) {
        Play();
        Step();
    }
    ExpectFreshLevel(2, 100);
    RunFor(4);
    Boot();
    ExpectFreshLevel(2, 200);
}

TEST_F(SavingTest, ARewardThatLandsUnderTheRisingCoverIsSaved) {
    Boot();
    WinAndContinue();
    Resources().CreditReward(5);
    // CreditReward still counts at this point, unlike the AddCoins of an outgoing level, and is on
    // disk at once: 100 + 5.
    EXPECT_EQ(OnDisk().Resources.Coins, 105);
}

TEST_F(SavingTest, AKillAtAnyMomentOfAWinStartsTheNextLevelOnItsOwnMap) {
    Quit();
    machine.files = &recorder;
    Boot();
    Play();
    recorder.moments.clear();
    WinAndContinue();
    // A copy is needed because every boot below can write to the recorder and so add to the list
    // being walked.
    const auto moments = recorder.moments;
    ASSERT_EQ(moments.size(), 3U);
    for (const auto& moment : moments) {
        Quit();
        recorder.contents = moment;
        Boot();
        ExpectOwnMap(2);
    }
}

TEST_F(SavingTest, TilesThatCannotBeReplacedAtAWinAreNeverTakenForTheNextLevels) {
    Quit();
    machine.files = &recorder;
    for (const auto& atTheWin : {std::set<std::string>{kTilesFile}, {kTilesFile, kSaveFile}}) {
        Quit();
        recorder.contents.clear();
        Boot();
        Tiles()["Level 1"] = {"Level 1"};
        Play();
        // The win can't replace the first level's tiles on disk, and in the second case it can't
        // record the new level either.
        recorder.unwritable = atTheWin;
        WinAndContinue();
        WaitForLevel();
        Play();
        recorder.moments.clear();
        recorder.unwritable = {kTilesFile};
        Play();
        // Unwritable tiles must not hold back the other records.
        EXPECT_EQ(Decode<SaveData>(recorder.contents[kSaveFile]).Resources.Coins, Resources().Coins());
        recorder.unwritable = {};
        Resolve<ISaveLoadSystem>().Save();

        // The list is moved out first, since the restarts below can record moments of their own.
        for (const auto& moment : std::exchange(recorder.moments, {})) {
            Quit();
            recorder.contents = moment;
            Boot();
            EXPECT_EQ(Progress().CurrentLevel(), 2);
            EXPECT_FALSE(Tiles().Contains("Level 1"));
        }
        EXPECT_EQ(Tiles().Count(), 1U) << "the second level's own count once they are written";
    }
}

TEST_F(SavingTest, AJumpClearsTheMapOfADifferentLevelOnly) {
    Boot();
    Play();
    Progress().JumpToLevel(1);
    WaitForLevel();
    // Jumping to the level already being played keeps its map.
    EXPECT_EQ(Tiles().Count(), 1U);

    Progress().JumpToLevel(3);
    Play();
    Boot();
    ExpectOwnMap(3);
    // The second Play runs after the jump was requested, so its 50 coins are not counted. Unlike a
    // win, a jump keeps the coins and upgrades earned before it.
    EXPECT_EQ(Resources().Coins(), 150);
    EXPECT_EQ(Upgrades().Speed(), 4);
}

TEST_F(SavingTest, CoinsAndTheLevelNumberStopAtTheLargestValue) {
    PutOnDisk(kSaveFile, SaveData{.Resources = {kLargest - 1}, .Progress = {kLargest}});
    Boot();
    // One below the largest value, adding 5 would overflow, so the sum has to stop at the limit.
    // The reward and the next level then start from the limit itself.
    Resources().AddCoins(5);
    Resources().CreditReward(100);
    Progress().NextLevel();
    EXPECT_EQ(OnDisk().Resources.Coins, kLargest);
    EXPECT_EQ(OnDisk().Progress.Level, kLargest);
}

// Only a save that someone else filled can be full; it still takes this level's buildings, and is read again.
TEST_F(SavingTest, AFullListOfBuildingsMakesWayForTheLevelsOwn) {
    SaveData full;
    for (std::size_t i = 0; i < kMostEntries; ++i)
        (*full.BuildingsData.buildings)[fmt::format("Shed {}", i)] = 1;
    PutOnDisk(kSaveFile, full);
    Boot();
    Buildings()["Hut"] = 1;
    Resolve<GameBuildingsController>().Save();
    Quit();
    Boot();
    EXPECT_EQ(CountLogged("is damaged"), 0);
    // The oldest entry, "Shed 0", gives up its place to "Hut". One entry more than the limit would
    // make the next start reject the whole save as damaged.
    EXPECT_EQ(Buildings().Count(), kMostEntries);
    EXPECT_TRUE(Buildings().Contains("Hut"));
    EXPECT_FALSE(Buildings().Contains("Shed 0"));
    EXPECT_TRUE(Buildings().Contains("Shed 1"));
}

}  // namespace
