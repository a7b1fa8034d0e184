#pragma once

#include "engine/core/math.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

// The window, in pixels with y up. The interface is always drawn at this size; the resolution settings
// apply to the 3D picture under it.
namespace Screen {

int Width();
int Height();
Vec2 Size();
Rect SafeArea();
float Dpi();
int RefreshRate();
ScreenOrientation Orientation();

// Sets the size of the 3D picture for a window of the start-up size, and in proportion for any other.
// The picture always fills the window.
void SetResolution(int width, int height);
// A further factor on that resolution.
void SetDpiFactor(float factor);
Vector2Int RenderSize();

// 0 follows the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace Screen

namespace detail {
void NoteStartUpScreenSize();
}

}  // namespace engine
