#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere whose world radius is its radius times the object's largest scale.
class SphereCollider : public Collider {
public:
    float radius() const { return sphereRadius; }
    void SetRadius(float value);

protected:
    ShapeParts PartsIn(const WorldMatrix& world) const override;

private:
    float sphereRadius = 0.5f;
};

}  // namespace engine
