#pragma once

// Haptic feedback. While it is switched off, none of it plays.
namespace Taptic {

bool TapticOn();
void SetTapticOn(bool on);

// The tick of every button.
void Selection();
void Success();
void Warning();
void Failure();
void Light();
void Medium();
void Heavy();
void RigidImpact();
void SoftImpact();
// The device's plain vibration.
void Default();

}  // namespace Taptic
