/*
 * Moves a model's local height toward one of two levels at a limited speed, picked by whether a
 * collider is enabled.
 */
#include "app/templates/SurfaceLook.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

void SurfaceLook::Update() {
    engine::Transform* m = model.Get();
    if (!m) return;
    const engine::Collider* c = whileUp.Get();
    // A missing collider counts as off.
    const float target = c && c->enabled() ? upHeight : downHeight;
    engine::Vector3 p = m->localPosition();
    p.y = engine::Mathf::MoveTowards(p.y, target, speed * engine::Time::DeltaTime());
    m->SetLocalPosition(p);
}
