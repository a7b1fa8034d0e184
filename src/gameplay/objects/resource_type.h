/*
 * Lists the kinds of resource, with None as the zero value.
 */
#pragma once

enum class ResourceType {
    None,
    Wood,
    Stone,
    Crystal,
    Ice,
    Wood1,
    Wood2,
    Stone2,
    Crystal2,
    Zombie,
    Ice2,
    Coin,
    IceBlock,
    IcePillar,
    IceSpike,
    StoneBlock,
};
