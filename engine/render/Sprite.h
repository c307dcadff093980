#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A named image asset: a rectangle of a texture, in pixels.
class Sprite {
public:
    explicit Sprite(std::string name = "Sprite", Vector2 textureSize = {}, Vector2 rectSize = {})
        : spriteName(std::move(name)), texture(textureSize), rect(rectSize) {}

    const std::string& name() const { return spriteName; }
    Vector2 textureSize() const { return texture; }
    Vector2 rectSize() const { return rect; }

private:
    std::string spriteName;
    Vector2 texture;
    Vector2 rect;
};

}  // namespace engine
