#pragma once
#include "src/playfield/PhysicsLayers.h"

// The layers of what the frog picks up, which the train and enemy volumes clear away.
inline bool IsCollectibleLayer(int layer) {
    return layer == PhysicsLayers::MatchItemLayer || layer == PhysicsLayers::HeartLayer ||
           layer == PhysicsLayers::CoinLayer || layer == PhysicsLayers::StarLayer;
}
