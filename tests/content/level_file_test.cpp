/*
 * Feeds ParseLevel texts that it must turn down and checks the reason it gives, then has
 * ReadLevels load folders from disk. The bad texts are either written out whole or made from the
 * sample level with some top-level values replaced, and both kinds end in ExpectRefused, which
 * judges the message.
 */
#include "content/level/level_file.h"

#include "platform/disk_files.h"
#include "support/level_test.h"

using namespace content;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

struct LevelFileTest : LevelTest {
    LevelFileTest() { Quit(); }

    // The message must open with the name passed in, so that a bad file can be told from its
    // neighbours, and must hold no line break even when the text does.
    static void ExpectRefused(const std::string& text, const std::string& reason) {
        EXPECT_THAT([&] { ParseLevel("bad.json", text); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(StartsWith("bad.json: "), HasSubstr(reason), Not(HasSubstr("\n")))));
    }
};

TEST_F(LevelFileTest, RefusesWhatIsNoLevelInOneLine) {
    ExpectRefused("{\n\"grid\": \n", "not valid JSON");
    // 1e999 is well-formed JSON but beyond the range of a double.
    ExpectRefused("{\"fuel\": 1e999}", "too large");
    // A hundred thousand nested lists are valid JSON too, so the depth must not exhaust the stack
    // before the type is checked.
    ExpectRefused(std::string(100000, '[') + std::string(100000, ']'), "not a JSON object");
    ExpectRefused(std::string(2000000, ' '), "larger than");
    ExpectRefused("{}", "\"grid\" is missing");

    // A change on the left, part of the expected message on the right. 4294967297 is 2^32 + 1,
    // which would pass as 1 if it were cut to 32 bits before the range check.
    const std::pair<const char*, const char*> changes[] = {
        {R"({"grid": "oct"})", "one of hex, rect"},
        {R"({"map": []})", "\"map\" must be a list"},
        {R"({"map": [7]})", "row 1 of the map is not a text"},
        {R"({"map": ["##", "#"]})", "row 2 of the map is not as long"},
        {R"({"map": ["#\n"]})", "character 2 in row 1"},
        {R"({"map": ["#"], "fog": [[0, 1]]})", "[x, z] of a cell"},
        {R"({"fog": [[-1, 3]]})", "[x, z] of a cell"},
        {R"({"fuel": 101})", "from 0 to 100"},
        {R"({"fuel": 4294967297})", "from 0 to 100"},
        {R"({"hitsPerStage": 1.5})", "whole number"},
        {R"({"water": 1})", "true or false"},
        {R"({"workbench": {"partsPerCraft": 0}})", "partsPerCraft"},
        {R"({"buildings": [{"kind": "cabin"}]})", "\"cells\" is missing"},
        {R"({"buildings": [{"kind": "cabin", "cells": [[7, 7]]}, {"kind": "cabin", "cells": [[7, 7]]}]})",
         "two buildings"},
        {R"({"map": ["####", "## #", "####", "####"]})", "no cell at the centre"},
        {R"({"map": ["####", "#..#", "#..#", "####"]})", "centre column"},
        {R"({"map": ["####w###", "##....##", "##....##", "##....##", "##....##", "########"]})", "no loop"},
        {R"({"grid": "rect", "map": [" wwwww", "ww...w", "w....w", "w....w", "w....w", "wwwww "]})",
         "lacks cells round it"},
    };
    for (const auto& [change, reason] : changes) {
        SCOPED_TRACE(change);
        Json level = Sample();
        // Replaces whole top-level values and keeps the others, so the workbench case is left with
        // partsPerCraft alone.
        level.update(Json::parse(change));
        ExpectRefused(level.dump(), reason);
    }
}

TEST_F(LevelFileTest, ReadsAFolderInTheOrderOfItsNames) {
    platform::DiskFiles disk;
    const std::vector<content::Level> levels = ReadLevels(TEST_DATA_DIR "/roads", disk);
    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(levels[1].name, "hex-pockets");
    EXPECT_FALSE(levels[2].isHex);
    EXPECT_THROW(ReadLevels(TEST_DATA_DIR, disk), std::runtime_error);
    EXPECT_THROW(ReadLevels(TEST_DATA_DIR "/missing", disk), std::runtime_error);
}

}  // namespace
