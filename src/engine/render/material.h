#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/fwd.h"

namespace engine {

enum class Shader {
    Lit,    // vertex colour times `color`, lit; `secondColor` is emitted
    Flat,   // `color` alone, whatever the vertices hold
    Blend,  // as Lit, turning to `secondColor` in patches as parameters.w goes from -40 to 40
    Water,  // `color` with ripples of `secondColor`
    Puff,   // a soft round spot of `color` on a unit quad that faces the camera
    Sky,    // from `secondColor` at the horizon to `color` overhead; also tints the ambient light
};

struct Material : Object {
    Shader shader = Shader::Lit;
    Color color = kWhite;
    Color secondColor{0, 0, 0, 1};
    // Blended by the colour's alpha, after everything opaque, and casting no shadow.
    bool transparent = false;
    // The shader's own values, and the name under which a renderer's property block overrides them.
    Vec4 parameters{0};
    std::string parametersName;
};

// Values that one renderer puts in the place of its materials'.
class PropertyBlock {
public:
    void SetVector(const std::string& name, Vec4 value) {
        for (auto& entry : _vectors) {
            if (entry.first != name) continue;
            entry.second = value;
            return;
        }
        _vectors.emplace_back(name, value);
    }

    Vec4 GetVector(const std::string& name, Vec4 fallback = Vec4(0)) const {
        for (const auto& entry : _vectors) {
            if (entry.first == name) return entry.second;
        }
        return fallback;
    }

private:
    std::vector<std::pair<std::string, Vec4>> _vectors;
};

}  // namespace engine
