#include "src/foundation/ShaderExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

float ShaderExtensions::AtlasToSpriteRatio(const engine::SpriteRenderer& renderer) {
    if (!renderer.sprite) {
        engine::Log::Error("AtlasToSpriteRatio: the renderer has no sprite");
        return 0;
    }
    const engine::Vector2 texture = renderer.sprite->textureSize();
    const engine::Vector2 rect = renderer.sprite->rectSize();
    const float rectSide = std::max(rect.x, rect.y);
    if (rectSide <= 0) {
        engine::Log::Error("AtlasToSpriteRatio: the sprite '" + renderer.sprite->name() + "' has an empty rectangle");
        return 0;
    }
    return std::max(texture.x, texture.y) / rectSide;
}
