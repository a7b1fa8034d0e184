#pragma once

#include "build_settings.h"
#include "engine/scene/component.h"

namespace Orvik::DeveloperUtilities {

// Asks for the access code. A wrong one is ignored without a word.
class AccessPanel : public engine::Component {
public:
    static constexpr const char* PASSWORD = build_settings::kAccessCode;

    engine::Ref<engine::Node> content;
    engine::Ref<engine::Button> loginButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::TextInput> passwordInputField;

    engine::Event<> OnAccessGranted;
    engine::Event<> OnExit;

    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }
    void OnLoginButtonClicked();
    void OnCloseButtonClicked();

private:
    void Start() override;
};

}  // namespace Orvik::DeveloperUtilities
