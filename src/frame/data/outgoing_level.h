#pragma once

#include "engine/core/object.h"
#include "engine/fwd.h"

// A level plays on under the rising cover, when the records already describe the next one. From ShutOut until
// that scene is gone, the data controllers ignore their setters and Save, and hand out throw-away copies of
// their dictionaries. So gameplay code never has to ask whether its level is over.
class OutgoingLevel {
public:
    // The loaded scene, which must be about to be replaced.
    static void ShutOut();
    static bool IsShutOut();

private:
    engine::Ref<engine::Node> _root;
};
