#include "src/gameflow/AnimatedObject.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Async.h"
#include "src/foundation/AnimatorExtensions.h"

namespace Brio::GameState {

namespace {
engine::Async<void> SwitchOffLater(engine::Ref<AnimatedObject> self, float delay, std::function<bool()> stillWanted) {
    co_await engine::Delay(delay);
    // The object may have been reopened or destroyed with its scene meanwhile.
    if (self && stillWanted()) self->gameObject().SetActive(false);
}
}  // namespace

void AnimatedObject::Open() {
    ++closeGeneration;
    closing = false;
    if (anim) {
        AnimatorExtensions::ResetTriggers(*anim);
        anim->SetTrigger(openStringTrigger);
    }
}

void AnimatedObject::Close() {
    if (anim) {
        AnimatorExtensions::ResetTriggers(*anim);
        anim->SetTrigger(closeStringTrigger);
    }
    const unsigned generation = ++closeGeneration;
    closing = true;
    engine::Ref<AnimatedObject> self(this);
    SwitchOffLater(self, delayBeforeDisable, [self, generation] {
        AnimatedObject* o = self.Get();
        if (!o || o->closeGeneration != generation) return false;
        o->closing = false;
        return true;
    });
}

}  // namespace Brio::GameState
