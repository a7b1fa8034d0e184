#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

// A playing tween or sequence. Every tweened value is carried in a Vec4.
struct TweenState : Object {
    struct Slot {
        double at = 0;
        std::unique_ptr<TweenState> tween;
        std::function<void()> callback;
        bool done = false;
    };

    ObjectId owner;
    bool ownerIsTarget = false;
    double duration = 0;  // of one loop
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // A value.
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    std::function<Vec4(float)> wobble;  // added on top, by progress before easing
    Vec4 end{0};
    std::optional<Vec4> from;
    Ease ease = kDefaultEase;
    std::optional<Curve> curve;
    bool relative = false;
    bool shortestTurn = false;

    // A sequence.
    std::vector<Slot> slots;
    double lastAppendAt = 0;

    // Progress.
    double elapsed = 0;
    Vec4 start{0};
    Vec4 change{0};
    long loop = 0;
    bool begun = false;
    bool killed = false;
    bool completing = false;

    bool IsActive() const { return !killed && IsAlive(owner); }
    double TotalDuration() const;
    // Shows the state `time` seconds after its start; true at the end. `laps` counts the loops that an
    // incremental sequence around it has made.
    bool Seek(double time, long laps);
    void Kill(bool complete);

private:
    void Begin();
    void ShowValue(double time, long laps) const;
    void PlaySlots(double time, long laps);
    void Rewind(bool showStart);
};

// Starts playing a new, empty state.
TweenState& AddTween(const Object& owner, float duration);

}  // namespace engine::detail
