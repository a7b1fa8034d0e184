/*
 * Opens and closes a tool's panel from its button, separately from the canvas that shows or hides
 * the tool as a whole.
 */
#include "devtools/panel/base_developer_tool.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "frame/helpers/taptic.h"

namespace Orvik::DeveloperUtilities {

void BaseDeveloperTool::Show() {
    canvas->SetEnabled(true);
}

void BaseDeveloperTool::Hide() {
    canvas->SetEnabled(false);
}

void BaseDeveloperTool::TogglePanel() {
    SetOpened(!isOpened);
}

void BaseDeveloperTool::SetOpened(bool opened) {
    isOpened = opened;
    if (content) content->SetActive(opened);
}

void BaseDeveloperTool::Start() {
    // The call is virtual, so a click runs a derived tool's override.
    toggleConsole->OnClick.Add(this, &BaseDeveloperTool::TogglePanel);
    toggleConsole->OnClick.Add(this, [] { Taptic::Selection(); });
    InitInternal();
}

}  // namespace Orvik::DeveloperUtilities
