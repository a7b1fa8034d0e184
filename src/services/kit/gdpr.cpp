/*
 * Asks the player for consent and remembers the answer. Initialization builds the popup but shows
 * it only while no consent is saved; accepting saves it and destroys the popup, and a later use
 * builds a new one. The popup's links are looked up in the localization first, and the resulting
 * address is checked before the browser gets it.
 */
#include "services/kit/gdpr.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/machine/machine.h"
#include "engine/machine/preferences.h"
#include "services/kit/vantrel_localization.h"

using namespace engine;
using VantrelSpace::VantrelLocalization;

namespace {

constexpr const char* kConsentKey = "GDPRConsent";

struct Popup {
    Ref<GdprPopup> instance;
};

// A localized text wins, then the built-in page for the two known keys. Another key is returned as
// it is, so a caller can pass an address directly.
std::string AddressFor(const std::string& key) {
    if (!VantrelLocalization::NoLocalizationKey(key)) return VantrelLocalization::GetLocalizedText(key);
    if (key == GdprPopup::kTermsKey) return GdprManager::gdprTermOfUseLink;
    if (key == GdprPopup::kPrivacyKey) return GdprManager::gdprPrivacyPolicyLink;
    return key;
}

bool IsWebAddress(const std::string& address) {
    const std::string lower = AsciiLower(address);
    // The unsigned char keeps bytes from 128 up from counting as negative, and so as control
    // characters.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

}  // namespace

void GdprManager::Initialization() {
    GdprPopup::getInstance();
    if (!gdprConsent()) GdprPopup::ShowPopup();
}

bool GdprManager::GetGDPRConsent() {
    // Only a saved 1 is consent; another number counts as none.
    return Preferences::GetInt(kConsentKey) == 1;
}

void GdprManager::SaveGDPRConsent(bool given) {
    Preferences::SetInt(kConsentKey, given ? 1 : 0);
    Preferences::Save();
}

GdprPopup& GdprPopup::getInstance() {
    Ref<GdprPopup>& instance = RunState<Popup>().instance;
    if (!instance) {
        instance = Template<GdprPopup>(GetApplication().packedTemplates.at(kTemplateName)).Instantiate();
        instance->node.name = "[GdprPopup]";
        KeepAcrossLoads(instance->node);
    }
    return *instance;
}

void GdprPopup::ShowPopup() {
    GdprPopup& popup = getInstance();
    // One missing link text is enough to choose the test windows.
    const bool release = std::ranges::none_of(_urls, &VantrelLocalization::NoLocalizationKey);
    const auto& withClose = release ? popup.releaseWindowWithClose : popup.testWindowWithClose;
    const auto& withAccept = release ? popup.releaseWindowWithAccept : popup.testWindowWithAccept;
    (GdprManager::gdprConsent() ? withClose : withAccept)->SetActive(true);
    popup.node.SetActive(true);
}

void GdprPopup::ClickAccept() {
    GdprManager::SetGdprConsent(true);
    node.SetActive(false);
    node.Destroy();
    // Clearing the reference makes the next getInstance build a new popup.
    RunState<Popup>().instance = nullptr;
}

void GdprPopup::OpenURL(const std::string& key) {
    const std::string address = AddressFor(key);
    if (IsWebAddress(address)) {
        GetMachine().OpenInBrowser(address);
    } else {
        Log::Warning("The link " + key + " is not a web address");
    }
}
