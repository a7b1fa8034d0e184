#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

// The interface's pictures. Each is made once a run.
namespace content::sprites {

// White shapes, for an image to tint. The panel's corners keep their radius at any size.
engine::SpritePtr Panel(float radius);
engine::SpritePtr Disc();
engine::SpritePtr Ring();
engine::SpritePtr Glow();
engine::SpritePtr Rays();
engine::SpritePtr Cloud();
// Opaque, in two shades: for a wide image that scrolls.
engine::SpritePtr Stripes();

// A raised, outlined button of that colour. It stretches; at 140 × 140 or less it is round.
engine::SpritePtr ButtonFace(engine::Color color);

// A small, outlined disc of that colour.
engine::SpritePtr Dot(engine::Color color);

enum class Icon {
    // White, with a dark outline.
    Settings,
    SoundOn,
    SoundOff,
    VibrationOn,
    VibrationOff,
    Restart,
    Close,
    Video,
    Star,
    Hand,
    ArrowDown,
    AddCarriage,
    Merge,
    Speed,
    Capacity,
    Snowflake,
    // In their own colours.
    Coin,
    Flame,
    Locomotive,
};

// Square. `dimmed` gives the look of something that is switched off.
engine::SpritePtr Of(Icon icon, bool dimmed = false);

}  // namespace content::sprites
