#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/kits/MatchType.h"

namespace Brio::Match {

struct MatchSettings;

// A board element of the neighbour-match kit; a game implements it on a component.
class IMatchable {
public:
    virtual ~IMatchable() = default;
    virtual MatchType Type() const = 0;
    virtual void SetType(MatchType type) = 0;
    // The colliders touching the element, as UpdateNeighbors last found them.
    virtual const std::vector<engine::Ref<engine::Collider>>& Neighbors() const = 0;
    virtual void SetNeighbors(std::vector<engine::Ref<engine::Collider>> neighbors) = 0;
    virtual engine::GameObject* SceneObject() const = 0;
    virtual void SetSceneObject(engine::GameObject* sceneObject) = 0;
    virtual void Setup(MatchType type) = 0;
    virtual void UpdateNeighbors() = 0;
    // The element belongs to a match; the record is valid for this call.
    virtual void Match(const MatchSettings& settings) = 0;
};

}  // namespace Brio::Match
