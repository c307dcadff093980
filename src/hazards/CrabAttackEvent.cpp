/*
 * Binds CrabHit by name, so the model's animation event can reach it.
 */
#include "src/hazards/CrabAttackEvent.h"

#include "src/hazards/Crab.h"

void CrabAttackEvent::Awake() { BindMethod("CrabHit", &CrabAttackEvent::CrabHit); }

void CrabAttackEvent::CrabHit() {
    if (Crab* c = crab.Get()) c->OnCrabAttackDmg();
}
