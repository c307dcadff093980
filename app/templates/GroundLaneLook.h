#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// Shows what kind of ground lane this is, once its lane has been laid out: the start and finish
// lanes get their markings, a train lane its rails, a crab lane its sand, lanes beyond the level
// the border look, and every other lane the terrain's grass in alternating shades. The outermost
// border lane at each end runs on as bare ground (`beyond` cells), so the view shows no sky under
// the first lanes or over the last ones.
class GroundLaneLook : public engine::Component {
public:
    enum class Kind { Grass, Start, Finish, Rails, Sand, Border };

    engine::Ref<engine::MeshRenderer> ground;  // slot 0 light, slot 1 dark (the terrain skin)
    engine::Ref<engine::GameObject> rails, startMarking, finishMarking, sand;

    float beyond = 12;

    Kind kind() const { return laneKind; }

    void Start() override;

private:
    Kind laneKind = Kind::Grass;
};

// The bare ground beyond an outermost border lane: it wears its lane's ground materials, also
// once the terrain's skin has replaced them.
class GroundBeyond : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> lane, look;

protected:
    void LateUpdate() override;
};
