/*
 * Checks the codec that turns the three save records into .NET's binary serialization format and
 * back. Stored samples pin down values and exact bytes, hand-built streams vary what a valid file
 * may contain, and records pushed to and past their limits show what is refused. Damaged input
 * must end in an error or in a record that can be saved again. Int, Text and Header build the
 * pieces of the hand-made streams.
 */
#include "frame/save/save_format.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/core/random.h"
#include "engine/serialization/nrbf_format.h"
#include "platform/disk_files.h"

using namespace SaveLoadSystem;
using engine::nrbf::FormatError;

namespace {

std::string Sample(const std::string& name) {
    // A sample that can't be read throws here instead of passing as an empty file.
    return platform::DiskFiles().Read(TEST_DATA_DIR "/saves/" + name).value();
}

std::string Int(std::int32_t value) {
    // The bytes are copied in the machine's own order, which matches the format only on a
    // little-endian machine.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Text(const std::string& text) {
    // One byte holds the length, which the format allows up to 127 bytes; a longer text would need
    // a length of several bytes.
    return static_cast<char>(text.size()) + text;
}

std::string Header(std::int32_t rootId) {
    return '\0' + Int(rootId) + Int(-1) + Int(1) + Int(0);
}

TEST(SaveFormat, ReadsTheSamples) {
    const auto data = Decode<SaveData>(Sample("midgame/Save.dat"));
    EXPECT_EQ(data.Resources.Coins, 437);
    EXPECT_THAT(data.Resources.Test, testing::ElementsAre(7, -1, 42));
    // The binding has to name every field, so a field added to the record stops this from
    // compiling until the test covers it.
    const auto [level, generated, tutorial, xpLevel, points] = data.Progress;
    EXPECT_EQ(std::tie(level, generated, tutorial, xpLevel, points), std::tuple(3, true, true, 2, 31));
    const auto [sound, vibration, automatic, quality] = data.Settings;
    EXPECT_EQ(std::tie(sound, vibration, automatic, quality), std::tuple(false, true, true, 1));
    EXPECT_EQ(*data.BuildingsData.buildings, (BuildingDictionary{{"Sawmill", 1}, {"Café", 1}}));

    TileDictionary tiles;
    for (int type = 0; type <= 6; ++type) {
        // Each tile type has its own cell, with x one less than the type: type 0 is at "(-1, 0,
        // 0)" and type 6 at "(5, 0, 0)".
        const std::string id = fmt::format("({}, 0, 0)", type - 1);
        tiles[id] = {id, static_cast<GridObjectType>(type)};
    }
    EXPECT_EQ(*Decode<TilesSaveData>(Sample("midgame/TilesData1.dat")).TilesData.tiles, tiles);

    const auto [speed, capacity, carriages, add, merge, faster, larger] =
        Decode<UpgradesSaveData>(Sample("midgame/UpgradesData1.dat")).UpgradesData;
    EXPECT_EQ(std::tie(speed, capacity, add, merge, faster, larger), std::tuple(4.5f, 130, 35, 25, 35, 40));
    // The carriages are held through a pointer, so they are compared by content here and left out
    // of the tie above.
    EXPECT_EQ(*carriages, (CarriageDictionary{{0, 3}, {1, 1}, {2, 2}}));
}

template <class Record>
void ExpectSameBytesAsSamples(const std::string& name) {
    // A default record has to equal the fresh sample, and both samples have to survive reading and
    // writing. Comparing bytes also catches a changed entry order or object id, which comparing
    // values could miss.
    EXPECT_EQ(Encode(Record()), Sample("fresh/" + name));
    EXPECT_EQ(Encode(Decode<Record>(Sample("fresh/" + name))), Sample("fresh/" + name));
    EXPECT_EQ(Encode(Decode<Record>(Sample("midgame/" + name))), Sample("midgame/" + name));
}

TEST(SaveFormat, WritesTheSamplesByteForByte) {
    ExpectSameBytesAsSamples<SaveData>("Save.dat");
    ExpectSameBytesAsSamples<TilesSaveData>("TilesData1.dat");
    ExpectSameBytesAsSamples<UpgradesSaveData>("UpgradesData1.dat");
}

TEST(SaveFormat, ALargeMapComesBackInItsOrder) {
    TilesSaveData record;
    TileDictionary& tiles = *record.TilesData.tiles;
    // The ids repeat after 10,000 rounds, so the second half overwrites existing tiles with
    // another type: i = 0 and i = 10,000 both name "(99, 0, 0)", with types 0 and 4. Overwriting
    // must neither add an entry nor move it from its place.
    for (int i = 0; i < 20'000; ++i) {
        const std::string id = fmt::format("({}, 0, {})", 99 - i % 100, i / 100 % 100);
        tiles[id] = {id, static_cast<GridObjectType>(i % 7)};
    }
    const auto read = Decode<TilesSaveData>(Encode(record)).TilesData.tiles;
    EXPECT_EQ(read->Count(), 10'000U);
    EXPECT_TRUE(*read == tiles);
    EXPECT_EQ(read->begin()->first, "(99, 0, 0)");
    EXPECT_TRUE(read->Contains("(0, 0, 99)"));
    EXPECT_FALSE(read->Contains("(100, 0, 0)"));
}

TEST(SaveFormat, ReadsOtherIdsOrdersAndModuleNames) {
    const std::string library = Int(77);
    // The dictionary stands before the objects that refer to it, and its id is huge, so a reader
    // can neither rely on the order nor use ids as indexes into an array. The zero is appended as
    // a character because a string literal would end at it.
    const std::string dictionary = "\x04" + Int(2'000'000'000) +
                                   Text("System.Collections.Generic.Dictionary`2[[A, Other],[B, Other]]") +
                                   Int(1) + Text("HashSize") + '\0' + "\x08" + Int(0);
    const std::string inner = "\x05" + Int(-9) + Text("SaveLoadSystem.TilesData") + Int(1) + Text("tiles") +
                              "\x02" + library + "\x09" + Int(2'000'000'000);
    const std::string root = "\x05" + Int(40) + Text("SaveLoadSystem.TilesSaveData") + Int(2) +
                             Text("IsChanged") + Text("TilesData") + "\x02\x02" + library + "\x08\x01\x01" +
                             inner;
    // The header names object 40 as the root although another object comes first, and the library
    // is declared only after the dictionary.
    const std::string bytes = Header(40) + dictionary + "\x0c" + library + Text("Other") + root + "\x0b";
    EXPECT_TRUE(Decode<TilesSaveData>(bytes).IsChanged);
}

template <class Record>
void ExpectRejected(const std::function<void(Record&)>& spoil) {
    Record record;
    spoil(record);
    // Encoding and decoding both stand inside the expectation, so a refusal by either one
    // satisfies it.
    EXPECT_THROW(Decode<Record>(Encode(record)), std::runtime_error);
}

TEST(SaveFormat, RejectsWhatPlayCannotUse) {
    EXPECT_THROW(Decode<SaveData>(Sample("fresh/TilesData1.dat")), FormatError);
    ExpectRejected<SaveData>([](auto& data) { data.Progress.Level = 0; });
    // The known tile types run from 0 to 6, so these are the nearest values outside on either
    // side.
    for (const int type : {-1, 7}) {
        ExpectRejected<TilesSaveData>([=](auto& data) {
            (*data.TilesData.tiles)["a"] = {"a", static_cast<GridObjectType>(type)};
        });
    }
    for (const int level : {0, 11}) {
        ExpectRejected<UpgradesSaveData>([=](auto& data) { (*data.UpgradesData.carriages)[1] = level; });
    }
    using Limits = std::numeric_limits<float>;
    // NaN fails every ordered comparison and infinity passes a check for being positive, so each
    // needs its own case beside zero and negative speeds.
    for (const float speed : {0.0f, -1.0f, Limits::quiet_NaN(), Limits::infinity()}) {
        ExpectRejected<UpgradesSaveData>([=](auto& data) { data.UpgradesData.speed = speed; });
    }
}

// A few hundred entries are kept as they are; more than a level holds is no save of the game's.
TEST(SaveFormat, RejectsListsAndNamesBeyondWhatALevelHolds) {
    const auto fill = [](auto& dictionary, std::size_t count, auto entry) {
        // Filling goes by the dictionary's count and not by the number of rounds, so a repeated
        // key could not leave it short of the limit.
        for (std::size_t i = 0; dictionary.Count() < count; ++i) entry(dictionary, i);
    };
    const auto building = [](BuildingDictionary& buildings, std::size_t i) {
        buildings[fmt::format("Hut {}", i)] = 1;
    };
    const auto tile = [](TileDictionary& tiles, std::size_t i) {
        const std::string id = fmt::format("({}, 0, {})", i % 150, i / 150);
        tiles[id] = {id, GridObjectType::Road};
    };
    const auto carriage = [](CarriageDictionary& carriages, std::size_t i) { carriages[int(i)] = 1; };
    const std::string longest(kLongestName, 'x');

    SaveData data;
    data.Resources.Test.assign(kMostEntries, 7);
    // One place is left for the entry with the longest name, so the list and the name are both
    // exactly at their limits and must still be accepted.
    fill(*data.BuildingsData.buildings, kMostEntries - 1, building);
    (*data.BuildingsData.buildings)[longest] = 1;
    EXPECT_EQ(Encode(Decode<SaveData>(Encode(data))), Encode(data));
    TilesSaveData tiles;
    fill(*tiles.TilesData.tiles, kMostTiles - 1, tile);
    (*tiles.TilesData.tiles)[longest] = {longest, GridObjectType::Road};
    EXPECT_EQ(Encode(Decode<TilesSaveData>(Encode(tiles))), Encode(tiles));
    UpgradesSaveData upgrades;
    fill(*upgrades.UpgradesData.carriages, kMostEntries, carriage);
    EXPECT_EQ(Encode(Decode<UpgradesSaveData>(Encode(upgrades))), Encode(upgrades));

    const std::string tooLong(kLongestName + 1, 'x');
    ExpectRejected<SaveData>([](auto& data) { data.Resources.Test.assign(kMostEntries + 1, 7); });
    ExpectRejected<SaveData>(
        [&](auto& data) { fill(*data.BuildingsData.buildings, kMostEntries + 1, building); });
    ExpectRejected<SaveData>([&](auto& data) { (*data.BuildingsData.buildings)[tooLong] = 1; });
    ExpectRejected<TilesSaveData>([&](auto& data) { fill(*data.TilesData.tiles, kMostTiles + 1, tile); });
    ExpectRejected<TilesSaveData>([&](auto& data) {
        (*data.TilesData.tiles)[tooLong] = {"a", GridObjectType::Road};
    });
    // A tile's id is stored twice, as the key and inside the entry, and each copy has its own
    // length check.
    ExpectRejected<TilesSaveData>([&](auto& data) {
        (*data.TilesData.tiles)["a"] = {tooLong, GridObjectType::Road};
    });
    ExpectRejected<UpgradesSaveData>(
        [&](auto& data) { fill(*data.UpgradesData.carriages, kMostEntries + 1, carriage); });
}

template <class Record>
void Maul(const std::string& name) {
    const std::string whole = Sample("midgame/" + name);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // No shorter piece of a sample may pass for a whole one, wherever the cut falls.
        EXPECT_THROW(Decode<Record>(whole.substr(0, length)), FormatError) << name << " cut at " << length;
    }
    // The fixed seed makes a failing round repeat in the same way.
    engine::RandomSource random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = whole;
        const std::string patches[] = {{static_cast<char>(random.Next())},
                                       Int(random.Range(-20, 40)),
                                       Int(std::numeric_limits<int>::max())};
        const std::string& patch = patches[round % 3];
        // Near the end fewer bytes are replaced than the patch has, so the file can also grow:
        // four bytes put over the last one add three.
        bytes.replace(random.Next() % bytes.size(), patch.size(), patch);
        std::optional<Record> record;
        try {
            record = Decode<Record>(bytes);
        } catch (const std::runtime_error&) {
            continue;
        }
        // Whatever is accepted must survive being saved.
        EXPECT_EQ(Encode(Decode<Record>(Encode(*record))), Encode(*record));
    }
}

TEST(SaveFormat, TruncatedAndMutatedFilesGiveAnErrorOrAUsableRecord) {
    Maul<SaveData>("Save.dat");
    Maul<TilesSaveData>("TilesData1.dat");
    Maul<UpgradesSaveData>("UpgradesData1.dat");
}

TEST(SaveFormat, BoundsLengthsAndDepthByTheInput) {
    const auto complaint = [](const std::string& body) -> std::string {
        try {
            Decode<SaveData>(Header(1) + body);
        } catch (const FormatError& error) {
            return error.what();
        }
        return "";
    };
    const auto arrayOfObjects = [](int id, int length) {
        return "\x07" + Int(id) + '\0' + Int(1) + Int(length) + "\x02";
    };
    EXPECT_EQ(complaint(arrayOfObjects(1, 2'000'000'000)), "a count exceeds the bytes left");
    // Each array alone claims no more than the bytes after it, but together they claim 1800 values
    // from 947 bytes, so the total has to be tracked as well.
    EXPECT_EQ(complaint(arrayOfObjects(1, 900) + arrayOfObjects(2, 900) + std::string(900, '\x0a')),
              "it claims more values than it has bytes");
    std::string nested;
    // Each array's only element is the next array, which makes 49,999 levels. A reader that
    // recursed without a limit could run out of stack.
    for (int id = 1; id < 50'000; ++id) nested += arrayOfObjects(id, 1);
    EXPECT_EQ(complaint(nested), "it is nested too deeply");
}

}  // namespace
