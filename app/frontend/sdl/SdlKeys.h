#pragma once
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace frontend {

// The engine's key for a key of the keyboard layout; KeyCode::None for keys the game never reads.
class SdlKeys {
public:
    static engine::KeyCode FromSdl(SDL_Keycode key);
};

}  // namespace frontend
