#pragma once

namespace engine {

// Runs one frame of dt real seconds: input, starts, fixed steps (fixed updates, fixed-step routines,
// physics), async continuations, updates, routines, delayed calls, platform tweens, late updates,
// then destruction and scene loads.
class Loop {
public:
    static void Frame(float dt);
};

}  // namespace engine
