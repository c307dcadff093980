#include "src/kits/TapMatchSlot.h"

namespace Brio::Match {

IMatchable* TapMatchSlot::matchable() const {
    // A pointer to an element whose object died must not be handed out.
    if (held && heldObject.Raw() && !heldObject) return nullptr;
    return held;
}

void TapMatchSlot::Add(IMatchable* newMatchable) {
    held = newMatchable;
    heldObject = newMatchable ? newMatchable->SceneObject() : nullptr;
    if (heldObject) heldObject->transform().SetPosition(transform().position());
}

void TapMatchSlot::Remove() {
    held = nullptr;
    heldObject.Reset();
}

}  // namespace Brio::Match
