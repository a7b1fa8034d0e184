#pragma once

#include "engine/fwd.h"

namespace Installers {
class ApplicationInstaller;
}

namespace content {

// The access panel and the tools behind it, all hidden, and made known to the installer.
void AddDeveloperTools(engine::Node& parent, Installers::ApplicationInstaller& installer);

// The adaptive performance controller, with the game's three presets.
void AddAdaptiveQuality(engine::Node& parent);

}  // namespace content
