/*
 * Launches the game on levels taken from JSON or from the shipped files, drives it by touch, and
 * reads the road and the train back as plain lists. Play keeps its level in _levels, so that
 * Relaunch can start on it again with whatever the last run saved. SaveChain just writes a file,
 * so it belongs before a launch.
 */
#include "support/level_test.h"

#include <fstream>

#include "content/game.h"
#include "content/level/level_file.h"
#include "content/level/resources.h"
#include "engine/pool/pool.h"
#include "engine/ui/controls.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/objects/resource.h"
#include "gameplay/objects/resource_part.h"
#include "platform/disk_files.h"

using namespace engine;

namespace {

constexpr Vec2 kOnSurface{540, 900};

}  // namespace

LevelTest::LevelTest() {
    PutOnDisk(kSaveFile, SaveLoadSystem::SaveData{.Progress = {.TutorialCompleted = true}});
}

LevelTest::Json LevelTest::Sample(const std::string& name) {
    return Json::parse(std::ifstream(TEST_DATA_DIR "/roads/" + name + ".json"));
}

LevelTest::Json LevelTest::Lasting(const Json& keys, const std::string& name) {
    Json level = Sample(name);
    // The caller's keys go in last and win: with partsPerHit given as 1, a stage still takes 1000
    // hits.
    level.update({{"hitsPerStage", 1000}, {"partsPerHit", 0}});
    level.update(keys);
    return level;
}

std::vector<content::Level> LevelTest::ShippedLevels() {
    platform::DiskFiles disk;
    return content::ReadLevels(ASSETS_DIR "/levels", disk);
}

void LevelTest::SetSymbol(Json& level, Place place, char symbol) {
    // The map's last row is z = 0: of 14 rows, z = 10 is row 14 - 1 - 10 = 3. The reference
    // changes the JSON itself.
    level["map"][level["map"].size() - 1 - place[1]].get_ref<std::string&>().at(place[0]) = symbol;
}

void LevelTest::Play(const Json& level) {
    Play(content::ParseLevel("test", level.dump()));
}

void LevelTest::Play(const content::Level& level) {
    _levels = {level};
    Relaunch();
}

void LevelTest::Relaunch() {
    Launch(content::MakeGame(_levels));
    WaitForLevel();
}

void LevelTest::SaveChain(const std::vector<int>& levels) {
    SaveLoadSystem::UpgradesSaveData record;
    auto& carriages = *record.UpgradesData.carriages;
    carriages.Clear();
    for (std::size_t i = 0; i < levels.size(); ++i) carriages[static_cast<int>(i)] = levels[i];
    PutOnDisk(kUpgradesFile, record);
}

std::vector<LevelTest::Place> LevelTest::Loop() {
    std::vector<Place> loop;
    const GridObject* cell = Grid().StartOfRoad();
    // The start is also the end mark, so it is added before the first check. A road that never
    // comes back to it would loop forever; the walk gives up with one place more than the grid has
    // cells.
    do {
        loop.push_back({cell->placeInGrid.x, cell->placeInGrid.z});
        cell = cell->nextRoadPart;
    } while (cell != Grid().StartOfRoad() && loop.size() <= Grid().spawnedCells.size());
    return loop;
}

std::vector<int> LevelTest::Chain() {
    std::vector<int> levels;
    for (const auto& carriage : Train().Carriages()) levels.push_back(carriage->carriageLevel);
    return levels;
}

void LevelTest::Hold() {
    Input::Press(0, kOnSurface);
}

void LevelTest::Lift() {
    Input::Release(0, kOnSurface);
    Step();
}

void LevelTest::Buy(Upgrade upgrade) {
    Tap(Shop().ButtonOf(upgrade).button->node);
}

void LevelTest::DriveUntil(const std::function<bool()>& condition, double seconds) {
    Hold();
    Step();
    // An expectation and not an assertion, so that the touch is lifted after a timeout too.
    EXPECT_TRUE(RunUntil(condition, seconds));
    Lift();
}

void LevelTest::Free(Place place) {
    if (auto* resource = Cell(place).node.GetInChildren<Resource>()) resource->node.SetActive(false);
    Cell(place).RemoveResourceFromCell();
    // Raised once the cell is empty, so that its listeners find it free.
    Grid()._rebuildRoadEvent->OnEventRaised();
}

void LevelTest::LoadCargo(int parts) {
    const Template<ResourcePart> part = content::PartTemplate(ResourceType::Wood);
    for (int i = 0; i < parts; ++i) Stack().Push(Pool::Spawn(part));
}
