#pragma once
#include "engine/render/Sprite.h"

// The looks of the drawn capture cursor.
struct CustomCursor {
    engine::Sprite* defaultSprite = nullptr;
    engine::Sprite* pressedSprite = nullptr;
};
