/*
 * Holds the named colours as compile-time constants, with two helpers that derive variants from
 * them. Shade changes the brightness and keeps the alpha; Faded replaces the alpha and keeps the
 * rest. Derived tones therefore follow when a base colour is edited.
 */
#pragma once

#include "engine/core/math.h"

// Every colour in the game comes from here.
namespace content::palette {

using engine::Color;
using engine::Rgb;

inline constexpr Color kWhite = Rgb(0xffffff);
inline constexpr Color kInk = Rgb(0x24345c);    // outlines, dark text, panels
inline constexpr Color kNight = Rgb(0x16213f);  // covers and backdrops
inline constexpr Color kPaper = Rgb(0xf4f9ff);
inline constexpr Color kSlate = Rgb(0x8d9bb8);  // whatever is switched off

inline constexpr Color kRed = Rgb(0xf0413c);
inline constexpr Color kEmber = Rgb(0xff8a24);
inline constexpr Color kGold = Rgb(0xffcb2e);
inline constexpr Color kGreen = Rgb(0x4cc94f);
inline constexpr Color kTeal = Rgb(0x1fc4b2);
inline constexpr Color kBlue = Rgb(0x2f9bff);
inline constexpr Color kViolet = Rgb(0x9a62f5);
inline constexpr Color kPink = Rgb(0xff6fb5);

inline constexpr Color kSnow = Rgb(0xeaf3ff);
inline constexpr Color kIce = Rgb(0x9fdcf7);
inline constexpr Color kGrass = Rgb(0x86cf5a);
inline constexpr Color kPine = Rgb(0x2e8f6b);
inline constexpr Color kBark = Rgb(0x8a5a3b);
inline constexpr Color kTimber = Rgb(0xdca565);
inline constexpr Color kStone = Rgb(0x8f97a8);
inline constexpr Color kIron = Rgb(0x474f66);
inline constexpr Color kSteel = Rgb(0xd3dcea);
inline constexpr Color kWater = Rgb(0x3fa3dc);

// Towards black below 1, towards white above it; 2 is white.
constexpr Color Shade(Color color, float brightness) {
    const auto channel = [brightness](float value) {
        // A channel of 0.5 becomes 0.36 at 0.72 and 0.65 at 1.3. Both branches meet at 1, where
        // the colour is unchanged. Keep the brightness between 0 and 2, or channels can leave the
        // range from 0 to 1.
        return brightness <= 1 ? value * brightness : value + (1 - value) * (brightness - 1);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// Sets the alpha outright; it does not multiply the one that `color` has.
constexpr Color Faded(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace content::palette
