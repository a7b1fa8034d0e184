#include "devtools/panel/access_panel.h"

#include "engine/ui/controls.h"

namespace Orvik::DeveloperUtilities {

void AccessPanel::Start() {
    loginButton->OnClick.Add(this, &AccessPanel::OnLoginButtonClicked);
    closeButton->OnClick.Add(this, &AccessPanel::OnCloseButtonClicked);
}

void AccessPanel::OnLoginButtonClicked() {
    if (passwordInputField->GetText() != PASSWORD) return;
    Hide();
    OnAccessGranted.Raise();
}

void AccessPanel::OnCloseButtonClicked() {
    Hide();
    OnExit.Raise();
}

}  // namespace Orvik::DeveloperUtilities
