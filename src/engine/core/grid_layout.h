#pragma once

#include <numbers>

#include "engine/core/math.h"

namespace engine {

// Where the cells of a grid lie on the ground. Hexagons stand in columns, the odd ones half a cell towards
// +z.
struct GridLayout {
    bool isHexagonal = false;
    float spacing = 2;  // between the middles of neighbouring cells

    // The middle of the cell at (column, row).
    Vec3 CellToWorld(Vector2Int cell) const {
        const float half = spacing / 2;
        if (!isHexagonal) return half * Vec3(2 * cell.x, 0, 2 * cell.y);
        return half * Vec3(std::numbers::sqrt3 * cell.x, 0, 2 * cell.y + cell.x % 2);
    }
};

}  // namespace engine
