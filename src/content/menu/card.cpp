/*
 * Builds a card from nested rounded panels, an outline, a lip and the paper, with a title banner
 * over its top edge.
 */
#include "content/menu/card.h"

using namespace engine;
using namespace content::palette;

namespace content {

Node& AddCard(Node& parent, const Place& place, std::string title, Color color) {
    constexpr float kRadius = 72, kRim = 8, kLip = 18;
    Node& card = AddImage(parent, "Card", place, sprites::Panel(kRadius), kInk).node;
    Node& lip = AddImage(card, "Lip", Filling(kRim), sprites::Panel(kRadius - kRim), kIce).node;
    // The paper is 18 shorter than the lip and raised by 9, so their top edges meet and 18 units
    // of the lip show below.
    AddImage(lip, "Paper", {Vec2(0), Vec2(1), {0, kLip / 2}, {0, -kLip}}, sprites::Panel(kRadius - kRim),
             kPaper);
    const Place across{anchor::kTopLeft, anchor::kTopRight, Vec2(0), {80, 180}};
    Node& banner = AddImage(card, "Banner", across, sprites::ButtonFace(color)).node;
    AddLabel(banner, "Title", {Vec2(0), Vec2(1), {0, 6}, {-100, -40}}, std::move(title), 92);
    return card;
}

}  // namespace content
