/*
 * Swaps the frog's looks: the living renderer is off whenever the dead object is on.
 */
#include "src/player/FrogDeathLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void FrogDeathLook::Show(bool dead) {
    isDead = dead;
    if (engine::Renderer* alive = aliveLook.Get()) alive->SetEnabled(!dead);
    if (engine::GameObject* look = deadLook.Get()) look->SetActive(dead);
}
