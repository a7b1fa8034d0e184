/*
 * Draws plain white shapes of about unit size, to be scaled where they are used: a dashed ring, a
 * disc, a cube, a flat square and a column.
 */
#include <cmath>

#include "content/level/looks.h"
#include "content/mesh_builder.h"

using namespace engine;

namespace content::looks {

MeshPtr ZoneRing() {
    return SharedMesh("Zone ring", [](MeshBuilder& mesh) {
        constexpr int kDashes = 8;
        constexpr int kStepsPerDash = 4;  // the last is the gap
        const auto at = [](int step, float radius) {
            // A full turn has 32 steps of 11.25 degrees, so a dash covers 33.75 degrees and a gap
            // 11.25.
            const float angle = 2 * kPi * static_cast<float>(step) / (kDashes * kStepsPerDash);
            return Vec3(radius * std::sin(angle), -0.07f, radius * std::cos(angle));
        };
        for (int step = 0; step < kDashes * kStepsPerDash; ++step) {
            if (step % kStepsPerDash == kStepsPerDash - 1) continue;
            mesh.Face({at(step, 0.86f), at(step, 1.06f), at(step + 1, 1.06f), at(step + 1, 0.86f)}, kWhite);
        }
    });
}

MeshPtr ZoneDisc() {
    // Lies 0.01 below the ring, so that the two can be shown together without flickering.
    return SharedMesh("Zone disc", [](MeshBuilder& mesh) { mesh.Lid({1, -0.08f}, 24, kWhite); });
}

MeshPtr Bit() {
    return SharedMesh("Bit", [](MeshBuilder& mesh) { mesh.Box(kZero, kOne, kWhite); });
}

MeshPtr Quad() {
    return SharedMesh("Quad", [](MeshBuilder& mesh) {
        mesh.Face({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}, kWhite);
    });
}

MeshPtr Column() {
    // Stands on y = 0, so a change of height leaves its foot where it is.
    return SharedMesh("Column", [](MeshBuilder& mesh) { mesh.Box({0, 0.5f, 0}, kOne, kWhite); });
}

}  // namespace content::looks
