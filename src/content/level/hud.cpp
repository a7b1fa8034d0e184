/*
 * Builds the level's on-screen gauges and upgrade buttons and hands their images and texts to the
 * controllers that use them. SetUpHud adds the fuel and experience gauges, the cargo bar and then
 * the shop, whose buttons come from one table. Nothing here computes a value to show: texts that
 * change start out empty. The controllers must already be in the Wiring, since their fields are
 * written straight away.
 */
#include "content/level/wiring.h"
#include "content/widgets.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/economy/upgrades_controller.h"
#include "gameplay/economy/xp_controller.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/generator_movement.h"
#include "gameplay/objects/heater.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_stats_controller.h"

using namespace engine;

namespace content {
namespace {

using sprites::Icon;

// One row per button. The channel is a pointer to a member because the table is fixed at compile
// time, while the channels themselves belong to the Wiring of one level.
struct UpgradeLook {
    Upgrade upgrade;
    const char* caption;
    Icon icon;
    Color color;
    ChannelPtr Wiring::*channel;
};

constexpr UpgradeLook kUpgradeLooks[] = {
    {Upgrade::Add, "ADD", Icon::AddCarriage, palette::kGreen, &Wiring::addCarriage},
    {Upgrade::Merge, "MERGE", Icon::Merge, palette::kViolet, &Wiring::mergeCarriages},
    {Upgrade::Speed, "SPEED", Icon::Speed, palette::kBlue, &Wiring::raiseSpeed},
    {Upgrade::Capacity, "CARGO", Icon::Capacity, palette::kEmber, &Wiring::raiseCapacity},
};

void AddUpgradeButton(Node& screen, const UpgradeLook& look, const Wiring& wiring) {
    constexpr float kSpacing = 256;
    // The place follows the value of the enum, not the row in the table. Values 0 to 3 give -384,
    // -128, 128 and 384, which leaves 28 between buttons 228 wide. The 1.5 is the middle of four;
    // a fifth button would need 2.
    const float x = kSpacing * (static_cast<float>(look.upgrade) - 1.5f);
    Button& button = AddButton(screen, look.caption, At(anchor::kBottom, {x, 206}, {228, 236}), look.color);
    AddLabel(button.node, "Caption", Centered({190, 48}, {0, 76}), look.caption, 38);
    Node& tag =
        AddImage(button.node, "Price", Centered({184, 72}, {0, -112}), sprites::Panel(36), palette::kInk)
            .node;

    UpgradeButton& upgrade = wiring.shop.ButtonOf(look.upgrade);
    upgrade.button = button;
    upgrade.buttonIcon = button.image;
    // Takes the face that AddButton just drew as the active one, so it must be read before
    // anything swaps the sprite.
    upgrade.buttonActive = button.image->sprite;
    upgrade.buttonInactive = sprites::ButtonFace(palette::kSlate);
    upgrade.iconActive = sprites::Of(look.icon);
    upgrade.iconInactive = sprites::Of(look.icon, true);
    upgrade.icon = AddImage(button.node, "Icon", Centered(Vec2(124), {0, -8}), upgrade.iconActive);
    upgrade.upgradeCostText = AddText(tag, "Cost", Centered({112, 60}, {22, 0}), "", 48);
    Image& coin = AddImage(tag, "Coin", Centered(Vec2(56), {-56, 0}), sprites::Of(Icon::Coin));
    // Merge gets a coin on its tag like the others, but its coinIcon stays unset, so code that
    // uses this field has to allow for that.
    if (look.upgrade != Upgrade::Merge) upgrade.coinIcon = coin;
    upgrade.upgradeEvent = wiring.*look.channel;
}

void SetUpShop(Node& screen, const Wiring& wiring) {
    wiring.shop._baseColor = palette::kWhite;
    wiring.shop._inactiveColor = palette::kSlate;
    wiring.shop._itemStack = wiring.stack;
    wiring.shop._startTutorialController = wiring.tutorial;
    for (const UpgradeLook& look : kUpgradeLooks) AddUpgradeButton(screen, look, wiring);
}

void AddCapacityBar(Node& screen, const Wiring& wiring) {
    Image& bar = AddBar(screen, "Capacity", At(anchor::kBottom, {0, 390}, {620, 68}), palette::kTeal);
    // AddBar returns the moving fill; the track behind it is its parent. The label goes on the
    // track.
    Node& track = *bar.node.Parent();
    wiring.stats._capacityFillImage = bar;
    wiring.stats._capacityTMP = AddLabel(track, "Label", Filling(6), "", 38);
    // The stats and the stack share this one image, so a change that either makes to it shows in
    // the other's bar too. The stack also gets the starting colour, taken before anything tints
    // the bar.
    wiring.stack._resourceCapacityImage = bar;
    wiring.stack._resourceCapacityColor = bar.color;
    wiring.stack._resourceCapacity = track;
}

// Gives the bar and the badge at its left end.
std::pair<Image*, Image*> AddGauge(Node& screen, std::string name, float fromTop, Color color, Icon badge) {
    // The distance is given downwards and negated here, as y rises. Fuel at 256 and experience at
    // 362 are 106 apart, which leaves 2 between badges 104 high.
    Image& bar = AddBar(screen, std::move(name), At(anchor::kTopLeft, {270, -fromTop}, {360, 56}), color);
    return {&bar,
            &AddImage(*bar.node.Parent(), "Badge", At(anchor::kLeft, {0, 2}, Vec2(104)), sprites::Of(badge))};
}

void AddFuelGauge(Node& screen, Heater& heater) {
    // The pair is the fill first and the badge second; both are images, so swapping them would
    // still compile.
    std::tie(heater._UIfuelFillImage, heater._fuelImage) =
        AddGauge(screen, "Fuel", 256, palette::kEmber, Icon::Flame);
}

void AddXpGauge(Node& screen, const Wiring& wiring) {
    const auto [bar, star] = AddGauge(screen, "Experience", 362, palette::kViolet, Icon::Star);
    star->color = palette::kGold;
    XPController& xp = wiring.xp;
    xp._UIFillImage = bar;
    xp._UILevelText = AddLabel(star->node, "Level", Centered({64, 56}, {0, -3}), "", 42);
    xp._UIProgressText = AddLabel(*bar->node.Parent(), "Progress", Filling(6), "", 34);
    xp._tradingTile = wiring.fuelPost;
    xp._generatorTransform = wiring.generator.node;
    xp._floatingText = effects::FloatingLabel("LEVEL UP!", palette::kGold);
}

}  // namespace

void SetUpHud(Node& screen, const Wiring& wiring) {
    AddFuelGauge(screen, wiring.heater);
    AddXpGauge(screen, wiring);
    AddCapacityBar(screen, wiring);
    SetUpShop(screen, wiring);
}

}  // namespace content
