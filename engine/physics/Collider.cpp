/*
 * Ties a collider to the physics world: enabling registers it, disabling or destroying it
 * unregisters it, and a changed trigger flag or shape is passed on only in between.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() { Engine().collider = true; }

const ColliderShape& Collider::worldShape() const {
    return proxy.registered && world ? world->ShapeOf(proxy.slot) : proxy.shape;
}

ColliderShape Collider::ComputeShape() const { return ShapeIn(WorldMatrix::Of(transform())); }

Collider::~Collider() {
    // Only reached while registered when the whole runtime is torn down; the world outlives objects.
    if (proxy.registered && world) world->Unregister(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (value == trigger) return;
    trigger = value;
    // No null test is needed: `registered` implies OnEnable has set `world`.
    if (proxy.registered) world->Refresh(*this);
}

void Collider::SetCenter(Vector3 value) {
    centre = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (proxy.registered) world->Refresh(*this);
}

void Collider::OnEnable() {
    world = &Runtime::Current().Service<PhysicsWorld>();
    world->Register(*this);
}

void Collider::OnDisable() {
    // `world` stays null until the first enable, so a disable before that does nothing.
    if (world) world->Unregister(*this);
}

}  // namespace engine
