/*
 * Remembers the active scene's root in run state, and counts as shut out while that reference
 * holds.
 */
#include "frame/data/outgoing_level.h"

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"

using namespace engine;

void OutgoingLevel::ShutOut() {
    RunState<OutgoingLevel>()._root = Scenes::Active().root;
}

bool OutgoingLevel::IsShutOut() {
    return static_cast<bool>(RunState<OutgoingLevel>()._root);
}
