#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A looping motion written as code.
struct AnimationClip {
    struct Cue {
        float phase;  // from 0 up to 1
        std::function<void()> action;
    };

    std::string trigger;  // the name that switches to this clip
    float length = 1;     // seconds
    std::function<void(float phase)> pose;
    std::vector<Cue> events;
};

// Plays its first clip until a trigger selects another. Clips may refer to anything on or below its node.
class Animator : public Component {
public:
    std::vector<AnimationClip> clips;

    // A name that no clip has is ignored.
    void SetTrigger(const std::string& trigger);

private:
    void Update() override;

    std::size_t _clip = 0;
    float _phase = 0;
};

}  // namespace engine
