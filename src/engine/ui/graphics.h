#pragma once

#include <functional>
#include <string>

#include "engine/ui/rect_transform.h"

namespace engine {

// A picture made in code. It is painted when first drawn, so a run without a display never pays for it.
struct Sprite {
    std::string name;  // sprites of one name are the same picture
    Vec2 size{100};    // in canvas units
    // A rim of this width keeps its size when an image stretches the sprite.
    float border = 0;
    // The colour at a point, given in canvas units from the centre with y up.
    std::function<Color(Vec2)> paint;
};

// Something drawn in its node's rectangle, below a canvas.
class Graphic : public Component {
public:
    RectTransform& rect = RectTransform::On(node);
    Color color = kWhite;
    // Pointers stop here, and go to the nearest handler on this node or above it.
    bool raycastTarget = false;
};

class Image : public Graphic {
public:
    enum class FillFrom { Left, Right };

    SpritePtr sprite;      // without one, a plain rectangle
    float fillAmount = 1;  // the part that shows, from 0 to 1
    FillFrom fillFrom = FillFrom::Left;

    float PreferredWidth() const { return sprite ? sprite->size.x : 0; }
};

class Text : public Graphic {
public:
    std::string text;  // UTF-8
    float fontSize = 48;
    Vec2 alignment{0.5f};  // (0, 1) is top left
    bool wrap = false;
    // Drawn smaller where it would not fit its rectangle.
    bool shrinkToFit = true;
    float outline = 0;  // as a fraction of the font size, up to 0.12
    Color outlineColor{0, 0, 0, 1};
};

}  // namespace engine
