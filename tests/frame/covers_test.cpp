/*
 * Plays each kind of cover on several screen sizes and measures whether it hides everything and
 * then clears completely. StartWith launches an empty game with one cover, the test shows or hides
 * it, and ExpectCovered samples the screen through Opacity. Touch blocking is checked along with
 * the picture, since a cover must catch touches exactly while it is up.
 */
#include "content/covers/covers.h"

#include "engine/machine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/fader/scene_fader_controller.h"
#include "support/engine_test.h"

using namespace engine;
using content::Cover;

namespace {

// How opaque the interface is at points spread over the screen: the least and the most.
Vec2 Opacity() {
    // The range starts inverted, so the first point sets both ends.
    Vec2 range(1, 0);
    for (const Vec2 fraction :
         {Vec2(0.01f), Vec2(0.99f), Vec2(0.01f, 0.99f), Vec2(0.99f, 0.01f), Vec2(0.52f)}) {
        float most = 0;
        Canvas::Sorted(Canvas::Space::Screen).at(0)->ForEachGraphic([&](Graphic& graphic, const auto& above) {
            const auto* image = dynamic_cast<Image*>(&graphic);
            if (!image || !image->rect.ContainsWorldPoint(fraction * Screen::Size())) return;
            // The most opaque image at a point counts, without blending layers. A partly filled
            // image counts by its fill: alpha 1 under a parent at 0.5, half filled, gives 0.25.
            most = std::max(most, image->color.a * above.alpha * image->fillAmount);
        });
        range = {std::min(range.x, most), std::max(range.y, most)};
    }
    return range;
}

class CoversTest : public EngineTest {
protected:
    SceneFaderController& StartWith(Cover cover, Vector2Int screen) {
        machine.display.size = screen;
        Launch({});
        Node& root = Build([&](Node& node) { content::AddCover(node, cover); });
        Step(2);
        return *root.GetInChildren<SceneFaderController>();
    }

    void ExpectCovered(bool covered) {
        RunFor(0.3);  // the squares finish after the callback
        // Covered means that even the clearest point is opaque; revealed means that even the most
        // opaque point is clear.
        EXPECT_NEAR(covered ? Opacity().x : Opacity().y, covered ? 1 : 0, 0.01);
        EXPECT_EQ(Canvas::GraphicAt(Vec2(5)) != nullptr, covered);
    }
};

TEST_F(CoversTest, EveryCoverHidesAndRevealsTheWholeScreenAndCallsBackOnce) {
    for (const Vector2Int screen : {Vector2Int(540, 960), {1080, 2400}, {1920, 1080}, {50, 40}}) {
        // Wave has to stay the last kind, because a kind added after it would not be played here.
        for (int kind = 0; kind <= static_cast<int>(Cover::Wave); ++kind) {
            SCOPED_TRACE(fmt::format("cover {} at {} x {}", kind, screen.x, screen.y));
            SceneFaderController& cover = StartWith(static_cast<Cover>(kind), screen);
            int calls = 0;
            const auto animate = [&](bool covered) {
                covered ? cover.Show([&] { ++calls; }) : cover.Hide([&] { ++calls; });
                EXPECT_TRUE(RunUntil([&] { return cover.Shown() == covered; }, 2));
                ExpectCovered(covered);
            };
            animate(true);  // already up, so without a callback
            animate(false);
            animate(true);
            cover.HideImmediately();
            ExpectCovered(false);
            animate(true);
            // The first Show finds the cover already up and HideImmediately takes no callback,
            // which leaves Hide, Show and the last Show: three calls.
            EXPECT_EQ(calls, 3);
        }
    }
}

TEST_F(CoversTest, SquaresStartInBatches) {
    SceneFaderController& cover = StartWith(Cover::RandomSquare, {1080, 1920});
    EXPECT_EQ(cover.node.Find("Squares")->GetAllInChildren<Image>().size(), 144U);
    cover.Hide();
    // Shown stays true through the 17th frame and turns false on the 18th, so a change to the pace
    // of the batches shows up here.
    Step(17);
    EXPECT_TRUE(cover.Shown());
    Step();
    EXPECT_FALSE(cover.Shown());
}

}  // namespace
