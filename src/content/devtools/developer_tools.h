#pragma once

#include "engine/fwd.h"

namespace Installers {
class ApplicationInstaller;
}

namespace Orvik::UI {
class BaseSettingsUI;
}

namespace content {

// The access panel and the tools behind it, all hidden, and made known to the installer.
void AddDeveloperTools(engine::Node& parent, Installers::ApplicationInstaller& installer);

// The version number under the open settings. Holding it brings up the access panel.
void AddDeveloperOpener(Orvik::UI::BaseSettingsUI& settings);

// The adaptive performance controller, with the game's three presets.
void AddAdaptiveQuality(engine::Node& parent);

}  // namespace content
