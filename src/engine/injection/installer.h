#pragma once

#include "engine/injection/container.h"
#include "engine/scene/component.h"

namespace engine {

// Fills the container of the scene that it is built in, before anything there is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
