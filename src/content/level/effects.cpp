/*
 * Makes the level's particle effects, flashes and floating signs in code. Most particle effects
 * start from one of two bases, lit solid bits or soft haze, and then overwrite the fields that
 * differ, so a change to a base reaches every effect that doesn't set that field itself. Some
 * functions dress a node at once, while others return a template whose builder dresses a node when
 * it is called. Those builders outlive the call that made them, so they capture their arguments by
 * value.
 */
#include "content/level/effects.h"

#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "content/widgets.h"
#include "gameplay/map/flicker.h"
#include "gameplay/objects/pop_ups.h"

using namespace engine;

namespace content::effects {
namespace {

using namespace palette;

// Solid bits that are thrown up and fall.
ParticleSystem& AddBits(Node& node, int count, std::vector<Color> colors) {
    auto& bits = node.Add<ParticleSystem>();
    bits.mesh = looks::Bit();
    bits.SetMaterial(MakeMaterial(Shader::Lit));
    bits.colors = std::move(colors);
    bits.burst = count;
    bits.spread = 60;
    bits.lifetime = {0.4f, 0.7f};
    bits.speed = {3, 6};
    // The pull is strong enough for the short life: a bit thrown straight up at the top speed of 6
    // turns after 6 / 16 = 0.375 s, before the shortest life of 0.4 s ends, so it is seen to fall.
    bits.acceleration = {0, -16, 0};
    bits.spin = 500;
    bits.size = {0.14f, 0.26f};
    return bits;
}

// Soft spots that swell and fade.
ParticleSystem& AddHaze(Node& node, Color color, Vec2 size, Vec2 lifetime) {
    auto& haze = node.Add<ParticleSystem>();
    haze.mesh = looks::Quad();
    haze.SetMaterial(MakeMaterial(Shader::Puff, color));
    haze.size = size;
    haze.lifetime = lifetime;
    haze.sizeOverLife = {{0, 0.5f, 1.5f}, {1, 1}};
    // Opacity starts and ends at zero, so no puff pops in or out. A snowflake that lives 2 s is at
    // its fullest after 0.4 s and fades for the other 1.6 s.
    haze.alphaOverLife = {{0, 0}, {0.2f, 1}, {1, 0}};
    return haze;
}

// Expects a cargo, not the type of the resource itself: Wood2 has no case here and would get the
// default gold and ember, while its cargo, Wood, gets the colours of timber.
std::vector<Color> ColorsOf(ResourceType cargo) {
    switch (cargo) {
        case ResourceType::Wood: return {kPine, kTimber, kSnow};
        case ResourceType::Stone: return {kStone, kIron, kSnow};
        case ResourceType::Crystal: return {kViolet, kPink, kSnow};
        case ResourceType::Ice: return {kIce, kSnow};
        default: return {kGold, kEmber};
    }
}

}  // namespace

Flicker& AddFlashing(Node& node, MeshPtr mesh, Color flash) {
    AddMesh(node, std::move(mesh));
    auto& flicker = node.Add<Flicker>();
    flicker.flickMaterial = MakeMaterial(Shader::Flat, flash);
    return flicker;
}

Burst Chips(ResourceType cargo) {
    return {"Chips", [cargo](Node& node) {
                node.SetLocalPosition({0, 0.9f, 0});
                AddBits(node, 6, ColorsOf(cargo));
            }};
}

Burst Puff(Color color) {
    return {"Puff", [color](Node& node) {
                ParticleSystem& puff = AddHaze(node, color, {1.0f, 1.7f}, {0.2f, 0.5f});
                puff.burst = 10;
                puff.spread = 100;
                puff.speed = {3, 6};
                puff.drag = 5;
            }};
}

Burst Thaw() {
    return {"Thaw", [](Node& node) {
                ParticleSystem& specks = AddBits(node, 6, {kGrass, kGold, kWhite});
                specks.area = {1.6f, 0, 1.6f};
                specks.spread = 15;
                specks.lifetime = {0.8f, 1.5f};
                specks.speed = {0.6f, 1.6f};
                // Cancels the fall that AddBits sets, so the specks drift on. The fastest and
                // longest-lived covers about 1.6 * 1.5 = 2.4 units.
                specks.acceleration = kZero;
                specks.size = {0.08f, 0.16f};
            }};
}

Burst Confetti() {
    return {"Confetti", [](Node& node) {
                ParticleSystem& confetti = AddBits(node, 48, {kRed, kGold, kGreen, kBlue, kPink});
                confetti.area = {2, 2, 2};
                confetti.spread = 40;
                confetti.lifetime = {1.0f, 1.7f};
                confetti.speed = {8, 15};
                // The fall of 16 from AddBits stays in force. Even without this drag, a bit going
                // straight up at 15 would turn after 0.94 s, within the shortest life of 1 s.
                confetti.drag = 1.2f;
            }};
}

ParticleSystem& AddSparkles(Node& node, Color color) {
    ParticleSystem& sparkles = AddBits(node, 20, {color, kWhite});
    // Turned off here because the bits would otherwise burst as soon as the node is enabled; the
    // caller keeps the reference to play them.
    sparkles.playOnEnable = false;
    sparkles.speed = {5, 9};
    return sparkles;
}

ParticleSystem& AddSnowfall(Node& node) {
    ParticleSystem& snow = AddHaze(node, kWhite, {0.16f, 0.32f}, {2.0f, 3.0f});
    snow.playOnEnable = false;
    snow.rate = 110;
    snow.area = {26, 24, 8};
    snow.direction = {-0.5f, -1, 0};
    snow.spread = 12;
    snow.speed = {3, 5};
    return snow;
}

void AddSmoke(Node& node) {
    ParticleSystem& smoke = AddHaze(node, Faded(kSteel, 0.8f), {0.7f, 1.1f}, {0.8f, 1.2f});
    smoke.rate = 9;
    smoke.spread = 12;
    smoke.speed = {1.2f, 1.8f};
}

void AddFogBank(Node& node) {
    ParticleSystem& fog = AddHaze(node, Faded(kWhite, 0.3f), {6, 9}, {5, 7});
    fog.rate = 1.2f;
    fog.area = {5, 1, 5};
    fog.speed = {0.15f, 0.35f};
}

void AddMistRing(Node& node) {
    constexpr int kBanks = 10;
    constexpr float kRadius = 23;
    for (int i = 0; i < kBanks; ++i) {
        // Ten banks stand 36 degrees apart, from (23, 1.5, 0) round to the one before it. The loop
        // stops short of kBanks, as a full turn would put a second bank on the first. Neighbours
        // are about 14.2 apart, so fewer banks or a wider radius opens gaps.
        const float angle = 2 * kPi * static_cast<float>(i) / kBanks;
        AddFogBank(node.AddChild("Mist", {kRadius * std::cos(angle), 1.5f, kRadius * std::sin(angle)}));
    }
}

Template<Coin> CoinPopUp() {
    return {"Coin", [](Node& node) {
                AddMesh(node, looks::Coin(), looks::VividMaterial());
                node.Add<Coin>();
            }};
}

Template<FloatingText> FloatingLabel(std::string text, Color color) {
    // The builder can run more than once, so the text is moved into it but copied into each label.
    // At 100 sign units to one of the world's, the box is 14 by 3 and the letters are 2.2 high.
    return {"Floating text", [text = std::move(text), color](Node& node) {
                Node& sign = AddSign(node, kZero);
                AddLabel(sign, "Text", Centered({1400, 300}), text, 220).color = color;
                node.Add<FloatingText>()._canvasGroup = sign.Add<CanvasGroup>();
            }};
}

Node& AddSign(Node& parent, Vec3 localPosition) {
    return AddWorldCanvas(parent, "Sign", localPosition).node.Add<LookTowardsCamera>().node;
}

}  // namespace content::effects
