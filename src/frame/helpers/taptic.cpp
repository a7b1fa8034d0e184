/*
 * Turns each named effect into a haptic pattern and sends it to the machine through Play, the one
 * place where the on/off switch is tested.
 */
#include "frame/helpers/taptic.h"

#include "engine/machine/machine.h"

using engine::HapticPattern;

namespace Taptic {
namespace {

void Play(HapticPattern pattern) {
    if (TapticOn()) engine::GetMachine().Vibrate(pattern);
}

}  // namespace

bool TapticOn() {
    // The flag lives in the engine's feedback state and is read again for each pattern, so a
    // change takes effect from the next one on.
    return engine::GetFeedback().hapticsEnabled;
}

void SetTapticOn(bool on) {
    engine::GetFeedback().hapticsEnabled = on;
}

void Selection() {
    Play(HapticPattern::Selection);
}

void Success() {
    Play(HapticPattern::Success);
}

void Warning() {
    Play(HapticPattern::Warning);
}

void Failure() {
    Play(HapticPattern::Failure);
}

void Light() {
    Play(HapticPattern::Light);
}

void Medium() {
    Play(HapticPattern::Medium);
}

void Heavy() {
    Play(HapticPattern::Heavy);
}

void RigidImpact() {
    Play(HapticPattern::Rigid);
}

void SoftImpact() {
    Play(HapticPattern::Soft);
}

void Default() {
    Play(HapticPattern::Plain);
}

}  // namespace Taptic
