#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

class JointPiece;

// The engine has no joints and no rigid-body dynamics: the hinge and the body of a piece are
// kept as plain settings for a simulation to read; nothing here moves the chain.
struct HingeJointSettings {
    engine::Ref<JointPiece> connectedBody;
    engine::Vector2 anchor;
    engine::Vector2 connectedAnchor;
};
struct RigidBodySettings {
    float gravityScale = 1;
};

// One link of a chain built by JointCreator.
class JointPiece : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> jointSprite;
    HingeJointSettings jointComponent;
    RigidBodySettings rig;
    engine::Ref<engine::Collider> coll;
    bool isAnchor = false;

    // An anchor is neither seen, touched nor pulled down.
    void AnchorSetup();
};
