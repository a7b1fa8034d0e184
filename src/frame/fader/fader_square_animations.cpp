/*
 * Builds a grid of squares for the screen and fades them in batches, one batch a frame. Awake
 * fills the grid row by row. Animate then lets the subclass reorder the same list, so the order in
 * `parts` is that of the fade and says nothing about places on the screen.
 */
#include "frame/fader/fader_square_animations.h"

#include "engine/machine/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/extensions.h"

using namespace engine;

namespace Orvik::SceneFader {

namespace {

constexpr float kTextFadeTime = 0.3f;
constexpr float kSquareFadeTime = 0.1f;

// The floor of one keeps the grid from being empty and partsPerIteration from being a zero
// divisor.
int AtLeastOne(float count) {
    return std::max(1, RoundToInt(count));
}

}  // namespace

void SquareFaderAnimation::Awake() {
    // A 1280 x 720 screen at 120 pixels a square gives 11 columns and 6 rows, and 0.5 for each row
    // makes 3 squares a frame.
    const int columns = AtLeastOne(Screen::Size().x / partCountCoef);
    const int rows = AtLeastOne(Screen::Size().y / partCountCoef);
    partsPerIteration = AtLeastOne(static_cast<float>(rows) * partsPerIterationCoef);
    for (int row = 0; row < rows; ++row) {
        Node& line = verticalPartPrefab.Instantiate({.parent = &*partParrent}).node;
        // Rows start on alternate prefabs, which makes a checkerboard of two. Index 1 is used at
        // once, so a single prefab would throw.
        std::size_t index = row % 2 == 0 ? 1 : 0;
        for (int column = 0; column < columns; ++column) {
            parts.emplace_back(horizontalPartPrefabs.at(index).Instantiate({.parent = &line}));
            index = (index + 1) % horizontalPartPrefabs.size();
        }
    }
}

Routine SquareFaderAnimation::Animate(bool covered) {
    OrderParts();
    tween::Fade(*loadingText, covered ? 1 : 0, kTextFadeTime);
    for (int i = 0; i < std::ssize(parts); ++i) {
        tween::Fade(*parts[i], covered ? 1 : 0, kSquareFadeTime);
        // With 3 a frame the first square goes alone, then 1 to 3, then 4 to 6.
        if (i % partsPerIteration == 0) co_await NextFrame();
    }
}

void SquareFaderAnimation::JumpTo(bool covered) {
    tween::Kill(*loadingText);
    loadingText->alpha = covered ? 1 : 0;
    for (const auto& square : parts) {
        tween::Kill(*square);
        square->color.a = covered ? 1 : 0;
    }
}

void FaderRandomSquareAnimation::OrderParts() {
    Extensions::Shuffle(parts);
}

void FaderWaveSquareAnimation::OrderParts() {
    // Drawn once, so that the whole sort measures from the same point.
    const Vec2 origin{Random().Range(0, Screen::Width()), Random().Range(0, Screen::Height())};
    std::ranges::stable_sort(parts, {}, [origin](const Ref<Image>& square) {
        return glm::distance(Vec2(square->node.Position()), origin);
    });
}

}  // namespace Orvik::SceneFader
