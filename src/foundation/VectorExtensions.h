#pragma once
#include "engine/core/Math.h"
#include "engine/core/Random.h"

class VectorExtensions {
public:
    static engine::Vector3 ToXZVector3(engine::Vector2 v) { return {v.x, 0, v.y}; }
    static engine::Vector3 ToXYVector3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector2 ToXYVector2(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector2 ToXZVector2(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 WithZeroHeight(engine::Vector3 v) { return {v.x, 0, v.z}; }
    // Half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    static engine::Vector3 RoundToIntValues(engine::Vector3 v) {
        using engine::Mathf::RoundToInt;
        return {static_cast<float>(RoundToInt(v.x)), static_cast<float>(RoundToInt(v.y)),
                static_cast<float>(RoundToInt(v.z))};
    }
    // A value between range.x and range.y, both included.
    static float FromRange(engine::Vector2 range) { return range.x + (range.y - range.x) * engine::Random::Value(); }
};
