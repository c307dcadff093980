/*
 * Places the carrier at the teleport, hangs the entering object under it, moves the carrier to
 * endPos and lets the object go.
 */
#include "src/cheats/Teleport.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/foundation/DebugsController.h"

void Teleport::OnTriggerEnter(engine::Collider& other) {
    if (!carrier || !endPos) {
        Brio::DebugsController::MissingReference(!carrier ? "carrier" : "endPos");
        return;
    }
    engine::Transform& traveller = other.transform();
    engine::Transform& ride = carrier->transform();
    // Parenting an object under its own descendant would loop the hierarchy.
    for (engine::Transform* t = &ride; t; t = t->parent())
        if (t == &traveller) return;
    // Starting from the teleport's own position keeps the offset: an object 2 units right of the
    // teleport ends 2 units right of endPos.
    ride.SetPosition(transform().position());
    traveller.SetParent(&ride, true);
    ride.SetPosition(endPos->transform().position());
    traveller.SetParent(nullptr, true);
}
