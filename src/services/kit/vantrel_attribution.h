#pragma once

#include "engine/scene/component.h"

namespace Sdk {
struct Attribution;
}

namespace VantrelSpace {

// Polls the attribution SDK, ever less often, until it knows what brought the player to the game.
class VantrelAttribution : public engine::Component {
public:
    static void Init();
    // Stores and reports it. Throws, before doing either, if its install referrer can't be read.
    static void SendAttributionToVantrel(const Sdk::Attribution& attribution, int tryCount);

private:
    engine::Routine StartWhenReady();
    static engine::Routine tryToGettAttribution();
};

}  // namespace VantrelSpace
