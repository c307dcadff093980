#pragma once

namespace engine {
class SpriteRenderer;
}

class ShaderExtensions {
public:
    // The larger side of the sprite's texture over the larger side of its rectangle;
    // 0 (logged) without a sprite or with an empty rectangle.
    static float AtlasToSpriteRatio(const engine::SpriteRenderer& renderer);
};
