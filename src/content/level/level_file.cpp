/*
 * Turns level files into checked Level values, or refuses them with one line of text. ReadLevels
 * lists and sorts the files, and ParseLevel takes each through parsing, reading the map, reading
 * the options and a trial build of the map. The helpers below throw a Flaw that says only what is
 * wrong; ParseLevel catches it and puts the file's name in front. The map must be read before the
 * options, because fog and buildings are checked against its cells.
 */
#include "content/level/level_file.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/level/map.h"
#include "frame/save/save_format.h"
#include "gameplay/map/grid_controller.h"

namespace content {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kLargestFile = 1 << 20;
// A map can have up to 150 * 150 = 22,500 cells, and the assertion below ties that to what a save
// can hold. Raise this and kMostTiles together.
constexpr std::size_t kLongestSide = 150;
constexpr std::size_t kMostBuildings = 32;
constexpr std::size_t kMostPlaces = 64;
// Whatever a level makes, its saves are read again.
static_assert(kLongestSide * kLongestSide <= SaveLoadSystem::kMostTiles &&
              kMostBuildings <= SaveLoadSystem::kMostEntries);

// What is wrong, without the file's name. It never quotes the file, which could hold anything.
struct Flaw : std::runtime_error {
    template <class... Args>
    explicit Flaw(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Null if the key is missing.
const Json* Find(const Json& object, const char* key) {
    // The pointer leads into the parsed document, so it is good only as long as that lives.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const Json& Required(const Json& object, const char* key) {
    if (const Json* value = Find(object, key)) return *value;
    throw Flaw("\"{}\" is missing", key);
}

const Json& AsList(const Json& value, const char* key, std::size_t least, std::size_t most) {
    if (value.is_array() && value.size() >= least && value.size() <= most) return value;
    throw Flaw("\"{}\" must be a list of {} to {} entries", key, least, most);
}

// These leave `into` as it is if the key is missing.
template <class Number>
void ReadNumber(const Json& object, const char* key, Number least, Number most, Number& into) {
    const Json* value = Find(object, key);
    if (!value) return;
    constexpr bool kWhole = std::is_integral_v<Number>;
    // A whole number must be written as one: 40 passes for an int, 40.0 does not.
    const bool isNumber = kWhole ? value->is_number_integer() : value->is_number();
    constexpr double kRounding = 1e-6;
    // The slack lets the lowest value itself through: 0.05f is slightly more than the 0.05 read
    // from a file. The range is tested as a double before the conversion below, so 5000000000 is
    // refused rather than squeezed into an int.
    if (!isNumber || value->get<double>() < least - kRounding || value->get<double>() > most) {
        throw Flaw("\"{}\" must be a {}number from {} to {}", key, kWhole ? "whole " : "", least, most);
    }
    into = value->get<Number>();
}

void ReadFlag(const Json& object, const char* key, bool& into) {
    const Json* value = Find(object, key);
    if (value && !value->is_boolean()) throw Flaw("\"{}\" must be true or false", key);
    if (value) into = value->get<bool>();
}

template <std::size_t Count>
std::size_t AsChoice(const Json& value, const char* key, const std::array<std::string_view, Count>& names) {
    // Anything but a string skips the loop and ends at the throw. The index returned counts from 0
    // in the given names, so "bakery" among the buildings is 2.
    for (std::size_t i = 0; value.is_string() && i < Count; ++i) {
        if (value.get_ref<const std::string&>() == names[i]) return i;
    }
    throw Flaw("\"{}\" must be one of {}", key, fmt::join(names, ", "));
}

// Letters of resources come from kResourceKinds, so a new row there is accepted in maps without a
// change here.
bool IsSymbol(char letter) {
    using namespace symbol;
    return letter == kEmpty || letter == kLocked || letter == kIsthmus || letter == kNoCell ||
           ResourceKindOf(letter);
}

std::vector<std::string> ReadRows(const Json& map) {
    std::vector<std::string> rows;
    for (const Json& entry : AsList(map, "map", 1, kLongestSide)) {
        // Counts from 1 in the order of the file, so that messages match what its writer sees; the
        // rows are flipped only after the last check.
        const std::size_t number = rows.size() + 1;
        if (!entry.is_string()) throw Flaw("row {} of the map is not a text", number);
        const std::string& row = rows.emplace_back(entry.get<std::string>());
        if (row.empty() || row.size() > kLongestSide) {
            throw Flaw("row {} of the map must have 1 to {} cells", number, kLongestSide);
        }
        if (const auto unknown = std::ranges::find_if_not(row, IsSymbol); unknown != row.end()) {
            throw Flaw("character {} in row {} of the map means nothing", unknown - row.begin() + 1, number);
        }
        if (row.size() != rows.front().size())
            throw Flaw("row {} of the map is not as long as the first", number);
    }
    // A file shows the map as seen on screen, far side first. Of three rows, the third becomes row
    // 0, the nearest to the camera.
    std::ranges::reverse(rows);
    return rows;
}

std::vector<Level::Place> ReadPlaces(const Json& list, const char* key, std::size_t least,
                                     const Level& level) {
    const auto isIndex = [](const Json& n) {
        // The parser keeps whole numbers from 0 up as unsigned, so -1 and 1.0 both fail. The limit
        // comes before the conversion to int.
        return n.is_number_unsigned() && n.get<std::size_t>() < kLongestSide;
    };
    std::vector<Level::Place> places;
    for (const Json& entry : AsList(list, key, least, kMostPlaces)) {
        const bool isPair = entry.is_array() && entry.size() == 2 && isIndex(entry[0]) && isIndex(entry[1]);
        if (isPair) places.emplace_back(entry[0].get<int>(), entry[1].get<int>());
        // The order of the test matters: back() is reached only when a pair was just added, so the
        // list can't be empty. The cell is looked up in the flipped rows, so [0, 0] is the first
        // cell of the last row written.
        if (!isPair || level.SymbolAt(places.back()) == symbol::kNoCell) {
            throw Flaw("each entry of \"{}\" must be the [x, z] of a cell of the map", key);
        }
    }
    return places;
}

Level::Building ReadBuilding(const Json& entry, const Level& level) {
    if (!entry.is_object()) throw Flaw("each building must be an object");
    Level::Building building;
    building.kind = AsChoice(Required(entry, "kind"), "kind", kBuildingKinds);
    building.cells = ReadPlaces(Required(entry, "cells"), "cells", 1, level);
    ReadNumber(entry, "cost", 1, 10000, building.cost);
    ReadFlag(entry, "static", building.isStatic);
    for (const Level::Place place : building.cells) {
        const auto standsThere = [place](const Level::Building& other) {
            return std::ranges::count(other.cells, place) > 0;
        };
        // The new building isn't in the list yet, so it is compared with the earlier ones and
        // never with itself.
        if (std::ranges::any_of(level.buildings, standsThere)) {
            throw Flaw("two buildings stand on [{}, {}]", place.x, place.y);
        }
    }
    return building;
}

// No key is required: an empty object gives one part per craft, 3 seconds and no stock.
Level::Workbench ReadWorkbench(const Json& entry) {
    if (!entry.is_object()) throw Flaw("\"workbench\" must be an object");
    Level::Workbench workbench;
    ReadNumber(entry, "partsPerCraft", 1, 100, workbench.partsPerCraft);
    ReadNumber(entry, "craftTime", 0.1f, 60.0f, workbench.craftTime);
    ReadNumber(entry, "stock", 0, 100, workbench.stock);
    return workbench;
}

void ReadOptions(const Json& file, Level& level) {
    ReadNumber(file, "fuel", 0, 100, level.fuel);
    ReadNumber(file, "burnTime", 0.05f, 10.0f, level.burnTime);
    ReadNumber(file, "hitsPerStage", 1, 1000, level.hitsPerStage);
    ReadNumber(file, "extraHitsPerStage", 0, 1000, level.extraHitsPerStage);
    ReadNumber(file, "partsPerHit", 0, 10, level.partsPerHit);
    ReadFlag(file, "water", level.hasWater);
    if (const Json* look = Find(file, "look")) level.look = AsChoice(*look, "look", kLooks);
    if (const Json* fog = Find(file, "fog")) level.fog = ReadPlaces(*fog, "fog", 0, level);
    if (const Json* workbench = Find(file, "workbench")) level.workbench = ReadWorkbench(*workbench);
    if (const Json* buildings = Find(file, "buildings")) {
        for (const Json& entry : AsList(*buildings, "buildings", 0, kMostBuildings)) {
            // Added one at a time, because ReadBuilding looks for overlaps in what is already
            // there.
            level.buildings.push_back(ReadBuilding(entry, level));
        }
    }
}

Json ParseObject(std::string_view text) {
    if (text.size() > kLargestFile) throw Flaw("it is larger than {} bytes", kLargestFile);
    try {
        Json file = Json::parse(text);
        if (!file.is_object()) throw Flaw("it is not a JSON object");
        return file;
    } catch (const Json::parse_error& error) {
        // A parse error is also a Json::exception, so this handler has to stand first. The next
        // one gets what is valid in form but out of range, such as 1e999. The Flaw thrown above is
        // neither and passes through.
        throw Flaw("it is not valid JSON, at byte {}", error.byte);
    } catch (const Json::exception&) {
        throw Flaw("it holds a number that is too large");
    }
}

// Puts the bare map through the game's own rules.
void CheckMap(const Level& level) {
    // Uses the same AddBareMap as the real scene, so a map is judged by the grid it will be played
    // on. The sketch is dropped on return.
    engine::Node sketch("Sketch");
    const std::string flaw = AddBareMap(sketch, level).FindFlaw();
    // Passed as an argument, since a format must be known at compile time.
    if (!flaw.empty()) throw Flaw("{}", flaw);
}

std::string ReadFile(engine::IFiles& files, const std::string& path) {
    std::optional<std::string> text = files.Read(path);
    if (!text) throw std::runtime_error(path + ": it has gone");
    return *std::move(text);
}

}  // namespace

Level ParseLevel(const std::string& name, std::string_view text) {
    try {
        const Json file = ParseObject(text);
        Level level;
        // The folder and the extension go: "levels/03.json" is named "03".
        level.name = std::filesystem::path(name).stem().string();
        level.isHex =
            AsChoice(Required(file, "grid"), "grid", std::array<std::string_view, 2>{"hex", "rect"}) == 0;
        level.rows = ReadRows(Required(file, "map"));
        ReadOptions(file, level);
        CheckMap(level);
        return level;
    } catch (const Flaw& flaw) {
        throw std::runtime_error(name + ": " + flaw.what());
    }
}

std::vector<Level> ReadLevels(const std::string& folder, engine::IFiles& files) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    // With an error code, a folder that can't be opened gives an empty loop instead of an
    // exception, and the check below reports the reason.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    if (paths.empty())
        throw std::runtime_error(folder + ": " + (error ? error.message() : "it holds no level"));
    // A folder is listed in no set order. Names sort as text, so "10.json" comes before "2.json"
    // unless numbers are padded.
    std::ranges::sort(paths);

    std::vector<Level> levels;
    for (const auto& path : paths)
        levels.push_back(ParseLevel(path.string(), ReadFile(files, path.string())));
    return levels;
}

}  // namespace content
