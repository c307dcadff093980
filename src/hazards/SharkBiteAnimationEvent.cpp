/*
 * Passes BiteEvent, bound by name in Awake, on to the referenced Shark if it resolves.
 */
#include "src/hazards/SharkBiteAnimationEvent.h"

#include "src/hazards/Shark.h"

void SharkBiteAnimationEvent::Awake() { BindMethod("BiteEvent", &SharkBiteAnimationEvent::BiteEvent); }

void SharkBiteAnimationEvent::BiteEvent() {
    if (Shark* s = shark.Get()) s->BiteEvent();
}
