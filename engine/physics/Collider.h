#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/WorldMatrix.h"

namespace engine {

class PhysicsWorld;

// A physics volume on its object. Centre and size are in the object's space and follow its
// transform (scale, and rotation about y in steps of 90 degrees; other turns use the enclosing
// box). A collider takes part in queries and trigger contacts while it is enabled on an active
// object. A contact needs a trigger on at least one side and two different objects whose layers
// meet; it is reported to every live component of each collider's own object (disabled ones too,
// so they can wake up in answer), never to parents or children.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    Vector3 center() const { return centre; }
    void SetCenter(Vector3 value);

    // The world-space form as of the last physics refresh.
    const ColliderShape& worldShape() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The world form for the object's world pose `world`, less its origin.
    virtual ShapeParts PartsIn(const WorldMatrix& world) const = 0;
    ColliderShape ShapeIn(const WorldMatrix& world) const { return ColliderShape::At(PartsIn(world), world.origin); }
    ColliderShape ComputeShape() const;
    // Subclasses call this when their size changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactLedger;
    friend class RowSweep;
    friend class Physics;

    bool trigger = false;
    Vector3 centre;
    PhysicsWorld* world = nullptr;

    // Broad-phase and contact state, kept by the physics world (what a move writes is kept by slot
    // in the world).
    struct Proxy {
        // The shape less its origin, for its transform's cached axes of this serial (0: none).
        unsigned partsSerial = 0;
        ShapeParts parts;
        Collider* nextOnObject = nullptr;  // the next registered on its object
        // Its last shape, for worldShape() while it is off.
        ColliderShape shape;
        // The layer was read while its transform's layer version was `layerVersion`.
        unsigned layerVersion = 0;
        bool registered = false;
        std::uint32_t slot = 0;  // in the world's sweep, while registered
        bool reportedBadShape = false;
        std::size_t allIndex = 0;
        unsigned generation = 0;
    };
    Proxy proxy;
};

}  // namespace engine
