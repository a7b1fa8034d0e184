/*
 * Gives the game one static front without state of its own: calls pass straight on to
 * VantrelManager, except for the GDPR popup, which GdprPopup shows. Init returns while start-up is
 * still running in a routine, so a caller watches initialized to learn when events will go out.
 */
#include "services/kit/vantrel.h"

#include "services/kit/gdpr.h"
#include "services/kit/vantrel_manager.h"

using VantrelSpace::VantrelManager;

bool Vantrel::initialized() {
    return VantrelManager::State().initialized;
}

// Empty before Init, then the application's own version, and later the configuration's if that
// names one. The reference leads to shared state, so a caller that needs the earlier value must
// copy it.
const std::string& Vantrel::appVersion() {
    return VantrelManager::State().appVersion;
}

const RemoteGameConfig& Vantrel::remoteConfig() {
    return VantrelManager::State().remoteConfig;
}

// The flag sits in the remote configuration's state, not in the build settings.
bool Vantrel::debug() {
    return VantrelManager::IsDebuggable();
}

// A repeated call does nothing, as the manager remembers that it has started.
void Vantrel::Init() {
    VantrelManager::Init();
}

void Vantrel::SendEvent(const std::string& eventName, const std::string& context) {
    VantrelManager::SendEvent(eventName, context);
}

void Vantrel::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    VantrelManager::SendEvent(eventName, level, stage, context);
}

void Vantrel::LevelStart(int level, const std::string& context) {
    VantrelManager::LevelStart(level, context);
}

void Vantrel::LevelComplete(int level, const std::string& context) {
    VantrelManager::LevelComplete(level, context);
}

void Vantrel::LevelFail(int level, const std::string& context) {
    VantrelManager::LevelFail(level, context);
}

void Vantrel::StageStart(int level, int stage, const std::string& context) {
    VantrelManager::StageStart(level, stage, context);
}

void Vantrel::StageComplete(int level, int stage, const std::string& context) {
    VantrelManager::StageComplete(level, stage, context);
}

void Vantrel::StageFail(int level, int stage, const std::string& context) {
    VantrelManager::StageFail(level, stage, context);
}

void Vantrel::SoftIncome(int amount, int total, const std::string& place) {
    VantrelManager::SoftIncome(amount, total, place);
}

void Vantrel::SoftOutcome(int amount, int total, const std::string& place) {
    VantrelManager::SoftOutcome(amount, total, place);
}

void Vantrel::HardIncome(int amount, int total, const std::string& place) {
    VantrelManager::HardIncome(amount, total, place);
}

void Vantrel::HardOutcome(int amount, int total, const std::string& place) {
    VantrelManager::HardOutcome(amount, total, place);
}

int Vantrel::GetServerTime() {
    return VantrelManager::GetServerTime();
}

void Vantrel::ShowRatePopup() {
    VantrelManager::ShowRatePopup();
}

void Vantrel::ShowGDPRPopup() {
    GdprPopup::ShowPopup();
}

void Vantrel::LogGameLoadTime() {
    VantrelManager::LogGameLoadTime();
}
