#pragma once

#include "engine/application.h"

namespace content {

// Makes the publisher's kit start before the first scene, and packs what it looks up by name: the default
// configuration for the application's version, and the consent popup.
void AddPublisherKit(engine::Application& application);

}  // namespace content
