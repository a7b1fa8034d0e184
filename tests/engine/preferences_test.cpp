#include "engine/machine/preferences.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "platform/disk_files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr const char* kPath = "/data/Preferences.json";

class PreferencesTest : public EngineTest {
protected:
    std::string& File() { return machine.memoryFiles.contents[kPath]; }

    // Starts again with that file, and touches the store so that it is read.
    void StartWith(const std::string& text) {
        Quit();
        File() = text;
        log.clear();
        Launch({});
        Preferences::GetInt("");
    }
};

std::string FlatObject(int keys, const std::string& prefix = "") {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += fmt::format("{}\"{}{}\":{}", i ? "," : "", prefix, i, i);
    return text + "}";
}

TEST_F(PreferencesTest, OnlyAFlatObjectOfWholeNumbersWithinTheBoundsIsRead) {
    StartWith(R"({"a": 1, "b": -2147483648, "c": 2147483647})");
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetInt("b"), -2147483648);
    EXPECT_EQ(CountLogged("Preferences can't be read"), 0);
    StartWith(FlatObject(1000, std::string(250, 'k')));
    EXPECT_EQ(Preferences::GetInt(std::string(250, 'k') + "999"), 999);
    EXPECT_EQ(CountLogged("Preferences can't be read"), 0);

    struct Case {
        std::string text, complaint;
    };
    for (const auto& [text, complaint] : std::vector<Case>{
             {"[0,0,0]", "they are not one object"},
             {std::string(1 << 20, '['), "nested too deeply"},
             {R"({"a": {"b": 1}})", "nested too deeply"},
             {R"({"a": 1.5})", "not a whole number"},
             {R"({"a": "1"})", "not a whole number"},
             {R"({"a": true})", "not a whole number"},
             {R"({"a": 2147483648})", "not a whole number"},
             {R"({"a": 18446744073709551615})", "not a whole number"},
             {FlatObject(1001), "too many values"},
             {"{\"" + std::string(257, 'k') + "\": 1}", "too long"},
             {R"({"a": 1,)", "not valid JSON"},
         }) {
        StartWith(text);
        EXPECT_EQ(CountLogged("Preferences can't be read"), 1) << text.substr(0, 40);
        EXPECT_EQ(CountLogged(complaint), 1) << text.substr(0, 40);
        EXPECT_EQ(Preferences::GetInt("0", -1), -1) << text.substr(0, 40);
        EXPECT_EQ(Preferences::GetInt("a", -1), -1) << text.substr(0, 40);
        Preferences::Save();
        EXPECT_EQ(File(), "{}");
    }
}

// The store never holds what its next start would refuse, however the file was filled.
TEST_F(PreferencesTest, WhatIsSavedIsReadAgain) {
    const std::string escaped(250, '\x01');
    StartWith(FlatObject(1000, ReplaceAll(escaped, "\x01", "\\u0001")));
    Preferences::SetInt("Playtime", 5);
    Preferences::SetInt(std::string(257, 'k'), 1);
    Preferences::SetInt(escaped + "0", 5);
    Preferences::Save();
    EXPECT_EQ(CountLogged("Preferences can't keep another key: Playtime"), 1);
    EXPECT_LT(std::ssize(File()), platform::DiskFiles::kLargestFile);

    StartWith(File());
    EXPECT_EQ(CountLogged("Preferences can't be read"), 0);
    EXPECT_EQ(Preferences::GetInt(escaped + "0"), 5);
    EXPECT_EQ(Preferences::GetInt(escaped + "999"), 999);
    EXPECT_EQ(Preferences::GetInt("Playtime", -1), -1);

    StartWith("{}");
    Preferences::SetInt(std::string(257, 'k'), 1);
    Preferences::SetInt("Playtime", 5);
    Preferences::Save();
    EXPECT_EQ(File(), R"({"Playtime":5})");
}

}  // namespace
