#include "app/templates/SlotLook.h"

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "src/rack/Slot.h"

bool SlotLook::Warning() const {
    const Slot* s = slot.Get();
    const engine::Animator* animator = s ? s->slotAnimator.Get() : nullptr;
    return animator && (animator->GetBool("Warning") || animator->GetBool("WarningLast"));
}

void SlotLook::LateUpdate() {
    const int look = Warning() ? 1 : 0;
    engine::Renderer* r = plate.Get();
    if (!r || look == shown) return;
    shown = look;
    if (engine::Material* m = r->material()) m->SetColor(look ? warning : normal);
}
