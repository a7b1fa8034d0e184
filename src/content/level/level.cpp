/*
 * Answers lookups on a level's map: what a letter means, what stands on a cell and where that cell
 * lies.
 */
#include "content/level/level.h"

#include <algorithm>

#include "engine/core/grid_layout.h"

namespace content {

const ResourceKind* ResourceKindOf(char letter) {
    const auto* found = std::ranges::find(kResourceKinds, letter, &ResourceKind::letter);
    return found == std::end(kResourceKinds) ? nullptr : found;
}

char Level::SymbolAt(Place place) const {
    // Checked before the casts, which would turn a negative index into a huge one.
    if (place.x < 0 || place.x >= Width() || place.y < 0 || place.y >= Length()) return symbol::kNoCell;
    return rows[static_cast<std::size_t>(place.y)][static_cast<std::size_t>(place.x)];
}

engine::Vec3 Level::PositionOf(Place place) const {
    return engine::GridLayout{isHex}.CellToWorld(place);
}

engine::RandomSource ChanceAt(Level::Place place) {
    // Both factors are prime, so two cells of a map can't share a seed: x would have to differ by
    // 104729.
    return engine::RandomSource(static_cast<std::uint64_t>(place.x + 1000) * 7919 +
                                static_cast<std::uint64_t>(place.y + 1000) * 104729);
}

}  // namespace content
