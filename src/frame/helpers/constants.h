/*
 * Keeps names that are used as strings in one place, so that callers share one spelling.
 */
#pragma once

struct ObjectTags {
    static constexpr const char* Player = "Player";
};

struct Animations {
    static constexpr const char* Idle = "Idle";
};

struct MaterialProperties {
    static constexpr const char* Emission = "_EmissionColor";
};

struct GameResources {};
