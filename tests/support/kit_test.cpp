/*
 * Launches an application that holds the publisher's kit, optionally with another packed
 * configuration, and reads back the events it sent and the settings it saved.
 */
#include "support/kit_test.h"

#include "content/kit_resources.h"

void KitTest::Start(const std::function<void()>& prepare) {
    engine::Application application{.version = "1.2"};
    content::AddPublisherKit(application);
    // at() throws for a name that hasn't been packed, so this has to follow AddPublisherKit, and a
    // wrong kConfigName can't pass unnoticed.
    if (packedConfig) application.packedTexts.at(kConfigName) = *packedConfig;
    // The capture copies the kit's own hook before the assignment replaces it.
    application.beforeFirstScene = [prepare, startKit = application.beforeFirstScene] {
        if (prepare) prepare();
        startKit();
    };
    Launch(std::move(application));
}

void KitTest::StartReady(const std::string& config) {
    packedConfig = config;
    Start();
    ASSERT_TRUE(RunUntil(&Vantrel::initialized));
}

std::vector<KitTest::SentEvent> KitTest::Sent(const std::string& name) {
    std::vector<SentEvent> sent;
    for (const auto& event : Native().events.Items()) {
        if (event.name == name) sent.push_back({nlohmann::ordered_json::parse(event.json), event.fps});
    }
    return sent;
}

std::vector<std::string> KitTest::ContextsOf(const std::string& name) {
    std::vector<std::string> contexts;
    for (const SentEvent& event : Sent(name)) contexts.push_back(event.record["context"]);
    return contexts;
}

nlohmann::json KitTest::SavedSettings() {
    return nlohmann::json::parse(machine.memoryFiles.contents.at(kSettingsPath));
}
