/*
 * Plays tweens and sequences. Each frame AdvanceTweens adds the elapsed time to every active tween
 * in the list and calls Seek, which works out the lap and the place in it, then writes a value or
 * plays the slots of a sequence. A sequence takes its tweens out of the list and drives them
 * through the same Seek. Tween and Sequence are handles that change the shared state, and killed
 * tweens are only marked until the frame's clean-up.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/guarded.h"
#include "engine/core/run_state.h"
#include "engine/time/time.h"
#include "engine/tween/tween_state.h"

namespace engine {

using detail::TweenState;
using Time::kTolerance;

namespace {

// In creation order. A tween that has moved into a sequence leaves a gap until the end of the frame.
struct Playing {
    std::vector<std::unique_ptr<TweenState>> tweens;
};

// Searches from the newest, where a tween just made for a sequence stands. One that is already in
// a sequence has left the list, so the search fails and throws.
std::unique_ptr<TweenState> TakeOut(const TweenState* state) {
    auto& tweens = RunState<Playing>().tweens;
    for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) {
        if (it->get() == state) return std::move(*it);
    }
    throw std::logic_error("A tween can be in one sequence only");
}

void Run(const std::function<void()>& callback) {
    if (callback) Guarded("tween callback", callback);
}

}  // namespace

double TweenState::TotalDuration() const {
    // The delay counts once, not per lap: delay 1, duration 2 and 3 loops make 7.
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

// `time` includes the delay. `laps` is the number of laps that an enclosing incremental sequence
// has behind it, which shifts the values. Returns true once the last lap is over.
bool TweenState::Seek(double time, long laps) {
    if (time + kTolerance < delay) return false;
    if (!std::exchange(begun, true)) Begin();

    const bool finished = time + kTolerance >= TotalDuration();
    const double played = std::max(time - delay, 0.0);
    // A finished tween stays at the end of its last lap instead of at the start of one more. With
    // duration 2 and 3 loops, time 5 is lap 2 at 1, and time 6 is lap 2 at 2.
    long reached = finished ? loops - 1 : 0;
    if (!finished && duration > 0) reached = static_cast<long>((played + kTolerance) / duration);
    // The tolerance can count a lap slightly early, which would make the place in it negative.
    const double inLoop =
        finished ? duration : std::max(played - duration * static_cast<double>(reached), 0.0);
    const bool incremental = loopType == LoopType::Incremental;

    if (write) {
        const bool backwards = loopType == LoopType::Yoyo && reached % 2 == 1;
        ShowValue(backwards ? duration - inLoop : inLoop, laps + (incremental ? reached : 0));
    } else {
        // Plays each lap that was passed to its end, so that a long frame skips no callback. A
        // callback may kill the sequence, hence the repeated checks.
        for (; loop < reached && IsActive(); ++loop) {
            PlaySlots(duration, laps + (incremental ? loop : 0));
            // An incremental lap goes on from where the last one ended, so the start values are
            // not shown again.
            if (IsActive()) Rewind(!incremental);
        }
        PlaySlots(inLoop, laps + (incremental ? loop : 0));
    }
    if (IsActive()) Run(onUpdate);
    return finished;
}

void TweenState::Kill(bool complete) {
    if (complete && IsActive() && loops != kForever) {
        if (std::exchange(completing, true)) return;  // asked again by its own setter
        Guarded("tween", [this] { Seek(TotalDuration(), 0); });
        // A setter or callback may have killed the tween during the seek, and then onComplete is
        // not run. The mark is set before onComplete, so the callback finds the tween already
        // over.
        const bool survived = IsActive();
        killed = true;
        if (survived) Run(onComplete);
    }
    killed = true;
}

void TweenState::Begin() {
    if (!write) {
        // PlaySlots stops at the first slot that is still to come, so the slots must be in order.
        // The stable sort keeps slots of equal time in the order they were added.
        std::ranges::stable_sort(slots, {}, &Slot::at);
        for (const Slot& slot : slots) {
            if (slot.tween) slot.tween->relative |= relative;
        }
        return;
    }
    start = from ? *from : read();
    change = relative ? end : end - start;
    // Takes off the nearest number of whole turns: from 350 to 10 the change of -340 becomes 20.
    if (shortestTurn && !relative) change -= 360.0f * glm::round(change / 360.0f);
}

void TweenState::ShowValue(double time, long laps) const {
    const float t = duration > 0 ? static_cast<float>(time / duration) : 1;
    // Each lap adds one whole change: going from 0 to 10, halfway through with two laps behind it
    // shows 25.
    const float eased = (curve ? curve->Evaluate(t) : Evaluate(ease, t)) + static_cast<float>(laps);
    // Rounding must not leave a finished tween a hair off its end value.
    const Vec4 value = eased == 1 && !relative && !shortestTurn ? end : start + change * eased;
    write(wobble ? value + wobble(t) : value);
}

void TweenState::PlaySlots(double time, long laps) {
    for (std::size_t i = 0; i < slots.size() && IsActive() && slots[i].at <= time + kTolerance; ++i) {
        if (slots[i].done) continue;
        TweenState* tween = slots[i].tween.get();
        // An unfinished tween stays open and is sought again next time. A finished or killed one
        // is closed for this lap.
        if (tween && tween->IsActive() && !tween->Seek(time - slots[i].at, laps)) continue;
        slots[i].done = true;
        if (!tween) Run(slots[i].callback);
        // The tween is not marked as killed, because a later lap of the sequence may play it
        // again.
        if (tween && tween->IsActive()) Run(tween->onComplete);
    }
}

void TweenState::Rewind(bool showStart) {
    // Goes backwards so that, where several tweens move one property, the start value of the
    // earliest is written last and holds.
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        slot->done = false;
        TweenState* tween = slot->tween.get();
        if (!tween || !tween->begun || !tween->IsActive()) continue;
        tween->loop = 0;
        tween->Rewind(showStart);
        if (showStart && tween->write) tween->write(tween->start);
    }
}

TweenState& detail::AddTween(const Object& owner, float duration) {
    TweenState& state = *RunState<Playing>().tweens.emplace_back(std::make_unique<TweenState>());
    state.owner = owner.Id();
    // Anything not above 0, NaN included, becomes 0, and such a tween shows its end value at once.
    state.duration = duration > 0 ? duration : 0;
    return state;
}

void detail::AdvanceTweens(float seconds) {
    auto& tweens = RunState<Playing>().tweens;
    // Callbacks may add tweens, which wait for the next frame. The list may move as it grows, but
    // the states stay in place.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* tween = tweens[i].get();
        if (!tween || !tween->IsActive()) continue;
        try {
            tween->elapsed += seconds;
            if (!tween->Seek(tween->elapsed, 0) || !tween->IsActive()) continue;
            tween->killed = true;
            Run(tween->onComplete);
        } catch (...) {
            // An exception from a getter or setter ends that tween, and the others play on.
            tween->killed = true;
            LogCaughtException("tween");
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsActive(); });
}

void tween::Kill(const Object& target, bool complete) {
    auto& tweens = RunState<Playing>().tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* tween = tweens[i].get();
        if (tween && tween->ownerIsTarget && tween->owner == target.Id()) tween->Kill(complete);
    }
}

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (_state) _state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!_state) return *this;
    // A count of 0 becomes 1; a negative one means endless.
    _state->loops = count < 0 ? kForever : std::max(count, 1);
    _state->loopType = type;
    return *this;
}

Tween Tween::SetRelative() const {
    if (_state) _state->relative = true;
    return *this;
}

Tween Tween::From(Vec4 value) const {
    if (!IsActive() || !_state->write) return *this;
    _state->from = value;
    // Shows the value at once, even during a delay. Begin then starts from it instead of reading
    // the property.
    _state->write(value);
    return *this;
}

Tween Tween::SetOnComplete(std::function<void()> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::SetOnUpdate(std::function<void()> callback) const {
    if (_state) _state->onUpdate = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill(bool complete) const {
    if (_state) _state->Kill(complete);
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object* owner) : Tween(detail::AddTween(*owner, 0)) {}

Sequence Sequence::Append(Tween tween) const {
    // Join uses the same place again: after appending 2 s and then 1 s, a joined tween of 3 s also
    // starts at 2 and the whole lasts 5.
    if (_state) _state->lastAppendAt = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return _state ? Insert(static_cast<float>(_state->lastAppendAt), tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    if (!_state || !tween._state) return *this;
    if (tween._state->loops == kForever) throw std::logic_error("A sequence can't hold an endless tween");
    // The length is taken now, so a tween's delay and loops must be set before it goes into a
    // sequence.
    _state->duration = std::max(_state->duration, time + tween._state->TotalDuration());
    _state->slots.push_back({.at = time, .tween = TakeOut(tween._state.Get())});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!_state) return *this;
    // A Join after this starts together with the interval, while an Append starts after it.
    _state->lastAppendAt = _state->duration;
    _state->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return _state ? InsertCallback(static_cast<float>(_state->duration), std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (!_state) return *this;
    // A callback beyond the end makes the sequence longer, so that it is still reached.
    _state->duration = std::max<double>(_state->duration, time);
    _state->slots.push_back({.at = time, .callback = std::move(callback)});
    return *this;
}

}  // namespace engine
