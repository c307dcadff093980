/*
 * Checks the template before copying it, so a missing reference costs a warning and a null result
 * that callers must handle.
 */
#include "src/foundation/Instantiator.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"

engine::GameObject* Instantiator::Create(const engine::Template* obj, engine::Vector3 position, bool destroy,
                                         float timeToDestroy) {
    if (!obj || !obj->IsValid()) {
        engine::Log::Warning("[INSTANTIATOR] Missing prefab reference!");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*obj, position, engine::Quaternion::Identity());
    // The caller still receives the copy, but must not use the pointer once timeToDestroy has
    // passed.
    if (copy && destroy) engine::Destroy(copy, timeToDestroy);
    return copy;
}
