/*
 * Builds the widgets shown during a level: the coin counter, level label, progress strip, stars,
 * progress bar and stages. Each builder creates nodes under the given parent, fills in the fields
 * of a component and returns that component. Texts start empty and icons start in their unreached
 * look, since the values come later from the components. The sprites and templates are handed over
 * here, so the components need no knowledge of the artwork.
 */
#include "content/menu/hud.h"

#include "frame/data/game_progress_controller.h"
#include "frame/data/game_resources_controller.h"
#include "frame/scenes/scene_loader.h"
#include "ui/effects/coins_animator.h"
#include "ui/hud/level_in_progress_bar_ui.h"
#include "ui/layout/safe_area.h"

using namespace engine;
using namespace Orvik::UI;
using namespace content::palette;
using content::sprites::Icon;

namespace content {
namespace {

// The line on which the coin counter and the restart button are centred, measured from the top
// edge.
constexpr float kTopRow = -85;

void AddCoinFlight(Node& counter, const Place& icon) {
    auto& flight = counter.Add<CoinsAnimator>();
    // Not the icon itself, whose pulse would shake the coins in flight.
    flight.target = AddRect(counter, "Coin target", icon);
    // A name and a function that builds a coin on an empty node. It captures nothing, so it can
    // run long after this call has returned.
    flight.coinPrefab = {"Flying coin", [](Node& root) {
                             SetPlace(root, Centered(Vec2(96)));
                             root.Add<Image>().sprite = sprites::Of(Icon::Coin);
                         }};
    flight.popUpRadius = 190;
    flight.popUpTime = 0.25f;
    flight.popUpEase = Ease::OutBack;
    flight.moveSpeed = 2200;
    flight.moveDelay = 0.1f;
    flight.moveEase = Ease::InQuad;
    flight.pupUpScaleFromTo = {1, 1.15f};
}

Template<LevelInProgressBarUI> Marker(float width, float side, const SpritePtr& ahead,
                                      const SpritePtr& current) {
    // Captures by value, because the template is run after Marker has returned. The copied
    // pointers keep the sprites alive. `width` is the slot that a marker takes up in the strip,
    // and `side` is the size of the icon in it.
    return {"Marker", [=](Node& root) {
                SetPlace(root, Centered({width, side}));
                auto& marker = root.Add<LevelInProgressBarUI>();
                marker.icon = AddImage(root, "Icon", Centered(Vec2(side)), ahead);
                marker.inactiveSprite = ahead;
                marker.activeSprite = current;
                marker.completedSprite = sprites::Dot(kGreen);
                marker.pulseDuration = 0.6f;
                marker.minPulseAlpha = 0.85f;
                marker.maxPulseAlpha = 1;
                marker.minPulseScale = 1.1f;
                marker.maxPulseScale = 1.35f;
            }};
}

// Square images side by side, as high as `row`.
std::vector<Ref<Image>> AddImagesInRow(Node& row, float side, int count, const SpritePtr& sprite) {
    std::vector<Ref<Image>> images;
    for (int i = 0; i < count; ++i) {
        // Anchors each image to the middle of an equal share of the row: three images stand at
        // 1/6, 1/2 and 5/6 of the width. A count of zero gives an empty list.
        const Vec2 anchor((static_cast<float>(i) + 0.5f) / static_cast<float>(count), 0.5f);
        images.emplace_back(AddImage(row, "Item", At(anchor, Vec2(0), Vec2(side)), sprite));
    }
    return images;
}

}  // namespace

Node& AddSafeArea(Node& canvas, std::string name) {
    return AddRect(canvas, std::move(name)).Add<Orvik::Helpers::SafeAreaLayout>().node;
}

CoinsUI& AddCoinCounter(Node& parent) {
    Node& root = AddRect(parent, "Coin counter", At(anchor::kTopLeft, {190, kTopRow}, {280, 84}));
    auto& counter = root.Add<CoinsUI>();
    Node& pill = AddImage(root, "Content", Filling(), sprites::Panel(42), Faded(kInk, 0.85f)).node;
    counter.content = pill;
    counter.coinsText = AddText(pill, "Coins", Centered({170, 70}, {34, 0}), "", 58, palette::kWhite);

    // Shared by the visible icon and the target of the flying coins. The pill fills the counter,
    // so the same place under either parent is the same spot on screen, and the coins land on the
    // icon.
    const Place icon = At(anchor::kLeft, {36, 0}, Vec2(112));
    auto& pulse = root.Add<CoinsPulseUI>();
    pulse.pulseObjects = {AddImage(pill, "Icon", icon, sprites::Of(Icon::Coin)).node};
    pulse.pulseMinMax = {1.3f, 1};
    AddCoinFlight(root, icon);
    return counter;
}

LevelUI& AddLevelLabel(Node& parent) {
    // The component stays on the outer node and controls an inner one, so hiding the label's
    // content doesn't switch off the component itself.
    auto& label = AddRect(parent, "Level label").Add<LevelUI>();
    Node& shown = AddRect(label.node, "Content");
    label.content = shown;
    label.levelText = AddLabel(shown, "Level number", At(anchor::kTop, {0, -70}, {380, 90}), "", 72);
    label.restartButton = AddIconButton(
        shown, "Restart level", At(anchor::kTopRight, {-228, kTopRow}, Vec2(124)), kEmber, Icon::Restart);
    return label;
}

LevelsProgressUI& AddProgressStrip(Node& parent, int levelsCount) {
    constexpr float kRail = 310, kSlot = 50, kLastSlot = 64;
    auto& strip =
        AddRect(parent, "Progress strip", At(anchor::kTop, {0, -150}, {380, 56})).Add<LevelsProgressUI>();
    strip.levelsCount = levelsCount;
    // The markers of a long cycle of levels shrink to keep their centres on the rail. They stand a slot's
    // mean width apart.
    const auto count = static_cast<float>(levelsCount);
    // The distance between the first and last centres is taken as the total width less one mean
    // slot. Six levels give 314 - 52.3, about 262, and keep their full size. Ten give 514 - 51.4,
    // about 463, so the slots and icons shrink by 310 / 463, to about 0.67. A single level gives a
    // span of 0 and isn't scaled.
    const float slots = kSlot * (count - 1) + kLastSlot;
    const float span = slots - slots / count;
    const float fit = span > kRail ? kRail / span : 1;
    AddImage(strip.node, "Rail", Centered({kRail, 10}), nullptr, kInk);
    strip.commonLevelPrefab = Marker(kSlot * fit, 36 * fit, sprites::Dot(kPaper), sprites::Dot(kGold));
    strip.lastLevelPrefab = Marker(kLastSlot * fit, 54 * fit, sprites::Dot(kPaper), sprites::Dot(kGold));
    return strip;
}

StarsUI& AddStars(Node& parent, const Place& place) {
    auto& stars = AddRect(parent, "Stars", place).Add<StarsUI>();
    stars.starIcon = sprites::Of(Icon::Star);
    stars.starBackgroundIcon = sprites::Of(Icon::Star, true);
    // Uses the background icon set just above, so the row starts with three unearned stars.
    stars.stars = AddImagesInRow(stars.node, place.size.y, 3, stars.starBackgroundIcon);
    return stars;
}

ProgressBar& AddProgressBar(Node& parent, const Place& place) {
    auto& progress = AddRect(parent, "Progress bar", place).Add<ProgressBar>();
    progress.bar = AddBar(progress.node, "Track", Filling(), kGreen);
    progress.bar->fillAmount = 0;
    // The text size follows the height of the bar: a bar 84 high gets text of about 55.
    progress.text = AddLabel(progress.node, "Text", Filling(), "", 0.65f * place.size.y);
    return progress;
}

StageProgress& AddStageProgress(Node& parent, const Place& place, int stageCount) {
    auto& progress = AddRect(parent, "Stages", place).Add<StageProgress>();
    for (const auto& image : AddImagesInRow(progress.node, place.size.y, stageCount, sprites::Dot(kPaper))) {
        // The same colours in the same order as in the progress strip: paper ahead, gold for the
        // current one and green when completed. The image already shows the first of them.
        progress.stages.push_back({image, sprites::Dot(kPaper), sprites::Dot(kGold), sprites::Dot(kGreen)});
    }
    return progress;
}

}  // namespace content
