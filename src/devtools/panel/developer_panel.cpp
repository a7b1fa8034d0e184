/*
 * Links the access panel to the developer tools: TogglePanel only brings up the access panel, and
 * its two events then show or hide every tool in the list.
 */
#include "devtools/panel/developer_panel.h"

#include "devtools/panel/access_panel.h"
#include "devtools/panel/base_developer_tool.h"

namespace Orvik::DeveloperUtilities {

void DeveloperPanel::Start() {
    accessPanel->OnAccessGranted.Add(this, &DeveloperPanel::ShowTools);
    accessPanel->OnExit.Add(this, &DeveloperPanel::HideTools);
}

void DeveloperPanel::OnDestroy() {
    // Without an access panel there is nothing left to unsubscribe from.
    if (!accessPanel) return;
    accessPanel->OnAccessGranted.Remove(this, &DeveloperPanel::ShowTools);
    accessPanel->OnExit.Remove(this, &DeveloperPanel::HideTools);
}

void DeveloperPanel::TogglePanel() {
    accessPanel->Show();
}

void DeveloperPanel::ShowTools() {
    for (const auto& tool : developerTools) tool->Show();
}

void DeveloperPanel::HideTools() {
    for (const auto& tool : developerTools) tool->Hide();
}

}  // namespace Orvik::DeveloperUtilities
