/*
 * Runs the collect animation as a coroutine on the component it ends by destroying; without an
 * animator only the trigger is skipped.
 */
#include "src/rack/CollectibleObj.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"

engine::Routine CollectibleObj::IE_AfterCollect() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Collect");
    co_await engine::Seconds(delayAfterCollect);
    engine::Destroy(this);
}

void CollectibleObj::AfterCollect() { StartCoroutine(IE_AfterCollect()); }
