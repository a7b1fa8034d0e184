/*
 * A click on login compares the typed text with the code: a match hides the panel and then raises
 * OnAccessGranted, while the close button hides it and raises OnExit instead.
 */
#include "devtools/panel/access_panel.h"

#include "engine/ui/controls.h"
#include "frame/helpers/taptic.h"

namespace Orvik::DeveloperUtilities {

void AccessPanel::Start() {
    loginButton->OnClick.Add(this, &AccessPanel::OnLoginButtonClicked);
    closeButton->OnClick.Add(this, &AccessPanel::OnCloseButtonClicked);
}

void AccessPanel::OnLoginButtonClicked() {
    Taptic::Selection();
    if (passwordInputField->GetText() != PASSWORD) return;
    Hide();
    OnAccessGranted.Raise();
}

void AccessPanel::OnCloseButtonClicked() {
    Taptic::Selection();
    Hide();
    OnExit.Raise();
}

}  // namespace Orvik::DeveloperUtilities
