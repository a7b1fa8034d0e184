/*
 * Feeds the preference store hand-made file contents and checks what it accepts, logs and writes
 * back. A test puts text into the in-memory file, relaunches the engine and reads a key, which
 * makes the store parse the file. Because the log is cleared on the way, the counts of logged
 * lines cover the latest start.
 */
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
        // The old engine quits before the text is put in place, so nothing it writes on its way
        // out can replace that text.
        Quit();
        File() = text;
        log.clear();
        Launch({});
        Preferences::GetInt("");
    }
};

// FlatObject(2, "k") gives {"k0":0,"k1":1}, and zero keys give {}.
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
    // Both limits are met exactly here: 64 values, with keys of up to 62 + 2 = 64 characters. The
    // cases below go one past each.
    StartWith(FlatObject(64, std::string(62, 'k')));
    EXPECT_EQ(Preferences::GetInt(std::string(62, 'k') + "63"), 63);
    EXPECT_EQ(CountLogged("Preferences can't be read"), 0);

    struct Case {
        std::string text, complaint;
    };
    // Each text breaks one rule. The 60 KiB of brackets stay under the size limit, so that depth
    // is what gets reported.
    for (const auto& [text, complaint] : std::vector<Case>{
             {"[0,0,0]", "they are not one object"},
             {std::string(60 << 10, '['), "nested too deeply"},
             {R"({"a": {"b": 1}})", "nested too deeply"},
             {R"({"a": 1.5})", "not a whole number"},
             {R"({"a": "1"})", "not a whole number"},
             {R"({"a": true})", "not a whole number"},
             {R"({"a": 2147483648})", "not a whole number"},
             {R"({"a": 18446744073709551615})", "not a whole number"},
             {FlatObject(65), "too many values"},
             {"{\"" + std::string(65, 'k') + "\": 1}", "too long"},
             {std::string(64 << 10, ' ') + "{}", "too large"},
             {R"({"a": 1,)", "not valid JSON"},
         }) {
        StartWith(text);
        EXPECT_EQ(CountLogged("Preferences can't be read"), 1) << text.substr(0, 40);
        EXPECT_EQ(CountLogged(complaint), 1) << text.substr(0, 40);
        // A refused file leaves nothing behind, not even values that came before the fault, such
        // as "a" in the unfinished last case.
        EXPECT_EQ(Preferences::GetInt("0", -1), -1) << text.substr(0, 40);
        EXPECT_EQ(Preferences::GetInt("a", -1), -1) << text.substr(0, 40);
        Preferences::Save();
        EXPECT_EQ(File(), "{}");
    }
}

// However the file was filled, the game's own keys are kept, and its next start reads what it wrote.
TEST_F(PreferencesTest, WhatIsSavedIsReadAgain) {
    const std::string escaped(60, '\x01');
    StartWith(FlatObject(64, ReplaceAll(escaped, "\x01", "\\u0001")));
    EXPECT_EQ(Preferences::GetInt(escaped + "0"), 0);
    // The store already holds 64 values, so the two new keys push out two that nobody asked for.
    // The 65-character key is refused.
    Preferences::SetInt("Playtime", 5);
    Preferences::SetInt("GDPRConsent", 1);
    Preferences::SetInt(std::string(65, 'k'), 1);
    Preferences::Save();
    EXPECT_EQ(CountLogged("Preferences can't keep another key: kkk"), 1);
    EXPECT_LT(File().size(), 64U << 10);

    StartWith(File());
    EXPECT_EQ(CountLogged("Preferences can't be read"), 0);
    EXPECT_EQ(Preferences::GetInt("Playtime"), 5);
    EXPECT_EQ(Preferences::GetInt("GDPRConsent"), 1);
    EXPECT_EQ(Preferences::GetInt(escaped + "0", -1), 0) << "a key that was asked for stays";
    EXPECT_EQ(Preferences::GetInt(escaped + "1", -1), -1) << "one that wasn't made way";
    EXPECT_EQ(Preferences::GetInt(escaped + "63", -1), 63);
}

}  // namespace
