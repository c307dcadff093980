/*
 * Gives a collider a box shape; resizing goes through SetSize, which also calls ShapeChanged.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return boxSize; }
    void SetSize(Vector3 value);

protected:
    ShapeParts PartsIn(const WorldMatrix& world) const override;

private:
    // Full edge lengths before the world transform; PartsIn halves them.
    Vector3 boxSize = Vector3::One();
};

}  // namespace engine
