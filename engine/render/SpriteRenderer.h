/*
 * Passes Kind::Sprite to the base renderer and adds public drawing fields, with no sprite set at
 * first.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(Kind::Sprite) {}
    Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
