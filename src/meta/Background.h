#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Material;
class Sprite;
}

// One background theme.
struct Background {
    std::string backgroundName;  // not read
    engine::Material* material = nullptr;  // the scene's 3D background
    engine::Sprite* texture = nullptr;     // the UI background
    engine::Sprite* icon = nullptr;        // the gauge's icon while this is the next theme
    engine::Color color{1, 1, 1, 1};       // the gauge's tint while this is the next theme
    int price = 0;
};
