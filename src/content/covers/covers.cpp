/*
 * Builds the node trees of the covers shown while a level changes, and hands their parts to the
 * fader components that animate them. AddCover makes the canvas, a blocker and the controller,
 * then uses the numeric value of the Cover as an index into kBuilders. The chosen builder adds a
 * fader to the node it is given, creates images and texts below that node and stores them in the
 * fader's fields. It returns the fader as its base type, which is how the controller holds it.
 */
#include "content/covers/covers.h"

#include <array>

#include "content/widgets.h"
#include "frame/fader/fader_black_screen_animation.h"
#include "frame/fader/fader_circle_animation.h"
#include "frame/fader/fader_cloud_animation.h"
#include "frame/fader/fader_logos_scale_animation.h"
#include "frame/fader/fader_scrolling_animation.h"
#include "frame/fader/fader_square_animations.h"
#include "frame/fader/fader_up_to_down_animation.h"
#include "frame/fader/fader_wave_animation.h"
#include "frame/fader/scene_fader_controller.h"

using namespace engine;
using namespace Orvik::SceneFader;
using namespace content::palette;
using content::sprites::Icon;

namespace content {
namespace {

const Color kSky = Shade(kBlue, 1.25f);

// The picture and the title hang from one node with a CanvasGroup, so that a fader can treat them
// as a unit. The cloud, square and wave covers store this group as their loadingText, where the
// black screen and scrolling covers store a plain text.
CanvasGroup& AddLogo(Node& parent) {
    Node& logo = AddRect(parent, "Logo", Centered({900, 600}));
    AddImage(logo, "Locomotive", Centered(Vec2(380), {0, 130}), sprites::Of(Icon::Locomotive));
    AddLabel(logo, "Title", Centered({900, 200}, {0, -150}), "Emberline", 160).color = kGold;
    return logo.Add<CanvasGroup>();
}

Image& AddSpinner(Node& parent) {
    return AddImage(parent, "Circle", Centered(Vec2(240), {0, 60}), sprites::Of(Icon::Snowflake));
}

Text& AddLoadingText(Node& parent) {
    return AddLabel(parent, "Loading", Centered({600, 110}, {0, -160}), "Loading", 80);
}

// The rect is requested first because a row made from the template in BuildSquares arrives as a
// bare node, with nothing else set up by its builder. With expand on, the children divide the
// space between them, so the patches need no size of their own.
LayoutGroup& MakeEvenLayout(Node& node, LayoutGroup::Direction direction) {
    RectTransform::On(node);
    auto& layout = node.Add<LayoutGroup>();
    layout.direction = direction;
    layout.expand = true;
    return layout;
}

std::vector<Template<Image>> PatchesInTwoShades() {
    // The colour is captured by value because the template keeps the inner function and runs it
    // after this call has returned, when the parameter no longer exists.
    const auto patch = [](Color color) {
        return Template<Image>("Patch", [color](Node& root) { root.Add<Image>().color = color; });
    };
    return {patch(kSky), patch(kBlue)};
}

BaseSceneFaderAnimation& BuildBlackScreen(Node& root) {
    auto& fader = root.Add<FaderBlackScreenAnimation>();
    fader.content = root.Add<CanvasGroup>();
    AddImage(root, "Backdrop", Filling(), nullptr, kNight);
    fader.circle = AddSpinner(root);
    fader.loadingText = AddLoadingText(root);
    return fader;
}

BaseSceneFaderAnimation& BuildCircle(Node& root) {
    constexpr float kCoveringScale = 14;  // reaches the corners of a very wide window
    auto& fader = root.Add<FaderCircleAnimation>();
    // Hiding goes on to 1.3 times the shown scale, so an item keeps growing while it fades out.
    // For the discs that is 14 to 18.2, for the logo 1 to 1.3.
    const auto addItem = [&](Image& image, float scale, float showTime) {
        fader.animationItems.push_back({.image = image,
                                        .showScaleSize = scale,
                                        .hideScaleSize = 1.3f * scale,
                                        .showScaleDuration = showTime,
                                        .hideScaleDuration = 0.5f,
                                        .showFadeDuration = 0.2f,
                                        .hideFadeDuration = 0.5f,
                                        .scaleEase = Ease::InOutSine});
    };
    // At scale 14 the 400 unit disc is 5600 units across. Both discs head for the same scale, but
    // this one takes 0.55 s and the inner one 0.7 s, so from a common start the white stays ahead
    // and shows as a ring round the blue.
    addItem(AddImage(root, "Outer", Centered(Vec2(400)), sprites::Disc(), palette::kWhite), kCoveringScale,
            0.55f);
    addItem(AddImage(root, "Inner", Centered(Vec2(400)), sprites::Disc(), kSky), kCoveringScale, 0.7f);
    fader.logo = AddImage(root, "Logo", Centered(Vec2(400)), sprites::Of(Icon::Locomotive));
    // The logo is held twice: in its own field and as an ordinary item, which gives it the same
    // fades as the discs.
    addItem(*fader.logo, 1, 0.5f);
    return fader;
}

BaseSceneFaderAnimation& BuildLogosScale(Node& root) {
    constexpr int kColumns = 2, kRows = 3;
    constexpr std::array kIcons{Icon::Locomotive, Icon::Snowflake, Icon::Flame};
    auto& fader = root.Add<FaderLogosScaleAnimation>();
    fader.itemAppearTime = fader.itemHideTime = 0.4f;
    fader.itemAnimationDelay = 0.05f;
    const Vec2 cell = 1.0f / Vec2(kColumns, kRows);
    // Tiles run along a row before the next row starts. For i = 3, at is (1, 1), so the anchors go
    // from (0.5, 0.33) to (1, 0.67), the sum 2 is even and gives kSky, and 3 % 3 picks the
    // locomotive again.
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vector2Int at(i % kColumns, i / kColumns);
        // The anchors stretch the tile over its cell whatever the screen size. The last value adds
        // 2 units to each dimension, so that neighbours overlap slightly instead of leaving a
        // seam.
        const Place place{cell * Vec2(at), cell * Vec2(at + 1), Vec2(0), Vec2(2)};
        Node& tile = AddImage(root, "Tile", place, nullptr, (at.x + at.y) % 2 == 0 ? kSky : kBlue).node;
        AddImage(tile, "Logo", Centered(Vec2(280)), sprites::Of(kIcons[i % kIcons.size()]));
        fader.items.emplace_back(tile);
    }
    return fader;
}

BaseSceneFaderAnimation& BuildScrolling(Node& root) {
    constexpr float kSpareWidth = 4000;  // what scrolls by, even in a small window
    auto& fader = root.Add<FaderScrollingAnimation>();
    fader.fadeImage =
        AddImage(root, "Picture", {Vec2(0), Vec2(1), Vec2(0), {kSpareWidth, 0}}, sprites::Stripes(), kSky);
    // With the pivot in the lower left corner, the picture starts at the left edge of the screen
    // and the spare 4000 units all lie beyond the right edge.
    fader.fadeImage->rect.SetPivot(Vec2(0));
    fader.loadingTextCanvas = AddRect(root, "Text").Add<CanvasGroup>();
    fader.loadingCircle = AddSpinner(fader.loadingTextCanvas->node);
    fader.loadingText = AddLoadingText(fader.loadingTextCanvas->node);
    return fader;
}

BaseSceneFaderAnimation& BuildCloud(Node& root) {
    struct Cloud {
        float side;    // 0 is the left edge, 1 the right
        float height;  // a fraction of the screen
        float width;
        float reach;  // how far it comes into view
    };
    constexpr Cloud kClouds[] = {{0, 0.97f, 950, 720},  {0, 0.77f, 640, 400}, {0, 0.22f, 700, 470},
                                 {0, 0.02f, 1050, 800}, {1, 0.89f, 820, 580}, {1, 0.66f, 460, 260},
                                 {1, 0.31f, 500, 290},  {1, 0.09f, 920, 660}};
    auto& fader = root.Add<FaderCloudAnimation>();
    fader.minMaxMoveTime = {0.4f, 0.6f};
    fader.bgImage = AddImage(root, "Sky", Filling(), nullptr, kSky);
    for (const Cloud& cloud : kClouds) {
        const bool left = cloud.side == 0;
        const Place place = At({cloud.side, cloud.height}, {left ? cloud.reach : -cloud.reach, 0},
                               cloud.width * Vec2(1, 0.6f));
        Image& image =
            AddImage(root, "Cloud", place, sprites::Cloud(), left ? Shade(kIce, 1.6f) : palette::kWhite);
        // The pivot goes to the cloud's inner edge, so that its position says how far it reaches
        // in. The first cloud is 950 wide with a reach of 720, so 720 units are in view and 230
        // stay outside the left edge. On the right the sign of the reach and the pivot are both
        // mirrored.
        image.rect.SetPivot({1 - cloud.side, 0.5f});
        (left ? fader.leftParts : fader.rightParts).emplace_back(image);
    }
    fader.loadingText = AddLogo(root);
    return fader;
}

template <class Fader>
BaseSceneFaderAnimation& BuildSquares(Node& root) {
    // One body serves both square faders, so the fields used below must exist under the same names
    // in each of them. Rows are horizontal layouts inside a vertical one, which lets the squares
    // form a grid without computed positions.
    auto& fader = root.Add<Fader>();
    fader.horizontalPartPrefabs = PatchesInTwoShades();
    fader.verticalPartPrefab = {"Row",
                                [](Node& row) { MakeEvenLayout(row, LayoutGroup::Direction::Horizontal); }};
    fader.partParrent = MakeEvenLayout(AddRect(root, "Squares"), LayoutGroup::Direction::Vertical).node;
    fader.loadingText = AddLogo(root);
    return fader;
}

BaseSceneFaderAnimation& BuildUpToDown(Node& root) {
    constexpr float kHeight = 3200;  // more than the tallest screen
    const auto addSheet = [&root](const char* name, float edge) -> RectTransform& {
        // The sheets are built in their covering position. For "Up" the edge is 1, so the sheet's
        // lower edge lies 3200 below the top of the screen; "Down" is the mirror image. At a
        // vertical position of 0 either sheet would sit just outside its own edge.
        const Place place{{0, edge}, {1, edge}, {0, edge == 0 ? kHeight : -kHeight}, {0, kHeight}};
        RectTransform& sheet = AddImage(root, name, place, nullptr, kSky).rect;
        sheet.SetPivot({0.5f, 1 - edge});
        return sheet;
    };
    auto& fader = root.Add<FaderUpToDownAnimation>();
    fader.animationTime = 1.2f;
    fader.upImage = addSheet("Up", 1);
    fader.downImage = addSheet("Down", 0);
    return fader;
}

BaseSceneFaderAnimation& BuildWave(Node& root) {
    auto& fader = root.Add<FaderWaveAnimation>();
    fader.wavePrefabs = PatchesInTwoShades();
    fader.waveParrent = MakeEvenLayout(AddRect(root, "Strips"), LayoutGroup::Direction::Vertical);
    fader.animationTime = 0.5f;
    fader.waveCount = 10;
    fader.loadingText = AddLogo(root);
    return fader;
}

// In the order of Cover.
constexpr std::array kBuilders{BuildBlackScreen,
                               BuildCircle,
                               BuildLogosScale,
                               BuildScrolling,
                               BuildCloud,
                               &BuildSquares<FaderRandomSquareAnimation>,
                               &BuildSquares<FaderWaveSquareAnimation>,
                               BuildUpToDown,
                               BuildWave};

}  // namespace

SceneFaderController& AddCover(Node& parent, Cover cover) {
    Node& canvas = AddScreenCanvas(parent, "Cover", CanvasOrder::Cover).node;
    canvas.Add<CanvasGroup>();
    AddBlocker(canvas, "Blocker");
    auto& controller = canvas.Add<SceneFaderController>();
    // Cover::Cloud has the value 4 and so picks BuildCloud. A look added to the enum without a
    // builder makes at() throw instead of reading past the array; one inserted in the middle needs
    // its builder at the same index.
    controller.androidFader = kBuilders.at(static_cast<std::size_t>(cover))(AddRect(canvas, "Animation"));
    // Both platform fields refer to the same animation, so a change to a cover shows on either
    // platform.
    controller.iosFader = controller.androidFader;
    return controller;
}

}  // namespace content
