#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

// The frog's look while it is dead: from the frame it is hit until it respawns or is revived, its
// living look gives way to a dead one, so nobody takes a hit frog for a living one.
class FrogDeathLook : public engine::Component {
public:
    engine::Ref<engine::Renderer> aliveLook;
    engine::Ref<engine::GameObject> deadLook;

    void Show(bool dead);
    bool dead() const { return isDead; }

private:
    bool isDead = false;
};
