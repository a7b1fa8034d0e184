#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

// The player's consent, kept in the preferences.
class GdprManager {
public:
    static constexpr const char* gdprTermOfUseLink = "https://vantrel.example/terms-of-use";
    static constexpr const char* gdprPrivacyPolicyLink = "https://vantrel.example/privacy-policy";

    // These show the popup unless consent has been given.
    static void init() { Initialization(); }
    static void Initialization();

    static bool gdprConsent() { return GetGDPRConsent(); }
    static void SetGdprConsent(bool given) { SaveGDPRConsent(given); }
    static bool GetGDPRConsent();
    static void SaveGDPRConsent(bool given);
};

// Asks for consent, or offers only to close once it is given. The test windows are for a configuration that
// doesn't yet name the publisher's pages.
class GdprPopup : public engine::Component {
public:
    static constexpr const char* kTemplateName = "GdprPopup";
    static constexpr const char* kTermsKey = "gdpr_term_of_use_link";
    static constexpr const char* kPrivacyKey = "gdpr_privacy_policy_link";
    static constexpr std::array<const char*, 2> _urls{kTermsKey, kPrivacyKey};

    engine::Ref<engine::Node> releaseWindowWithAccept;
    engine::Ref<engine::Node> releaseWindowWithClose;
    engine::Ref<engine::Node> testWindowWithAccept;
    engine::Ref<engine::Node> testWindowWithClose;

    // Made from the application's packed template if there is none.
    static GdprPopup& getInstance();
    static void ShowPopup();

    void ClickAccept();
    // Opens the page that a kit text names. Only http and https addresses are opened.
    void OpenURL(const std::string& key);
};
