#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/tweening/Tween.h"
#include "src/foundation/SceneSingleton.h"
#include "src/playfield/PlayfieldFrog.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

class RiverLaneManager;
class RiverPlatform;

// The frog's hop controller: each swipe or direction key becomes at most one hop of one unit,
// and a one-unit ray in the hop direction decides by layer what the hop does.
class PlayerHop : public SceneSingleton<PlayerHop>, public PlayfieldFrog {
public:
    enum class JumpDir { Up = 0, Right = 1, Left = 2, Down = 3 };

    // The frog rests at this height between hops.
    static constexpr float RestHeight = -0.12f;
    static constexpr float HopTime = 0.1f;

    engine::LayerMask raycastLayers;
    engine::Vector2 touchStartPos;
    float swipeEarlyReleasePixels = 100;
    engine::Ref<engine::Animator> frogAnimator;  // on the model, a child of the frog
    engine::Ref<RiverLaneManager> slowedLane;
    engine::Ref<RiverPlatform> turtlePlatform;
    engine::Ref<engine::Collider> playerCollider;
    engine::Ref<engine::GameObject> trampolineTrail;
    engine::Ref<engine::Transform> trainBlock;
    bool swipeCooldown = false;
    bool swipeEarlyRelease = false;
    bool canMove = true;
    bool blockMove = true;
    bool isRespawning = false;
    JumpDir jumpDir = JumpDir::Up;
    engine::Event<engine::Vector3> OnJump;
    engine::Event<> OnTrampoline;

    void ProcessSwipe(engine::Vector2 swipeDelta);
    void ProcessSwipe(float x, float y) { ProcessSwipe(engine::Vector2(x, y)); }
    void MoveHorizontal(float delta);
    void MoveVertical(float delta);
    void Jump(engine::Vector3 targetPos, engine::Vector3 rotation, bool checkDamage, engine::Transform* parent);
    void RestoreLaneSpeed();
    void ResetPos();
    bool CheckLogUnder();
    void ClearCanMove() { canMove = true; }
    void ClearSwipeCooldown() { swipeCooldown = false; }
    void MoveTap();
    void ResetTurtle() { turtlePlatform = nullptr; }

    // What the platforms read and write on the frog.
    engine::Transform& FrogTransform() override;
    RiverPlatform* TurtlePlatform() override;
    void SetTurtlePlatform(RiverPlatform* platform) override;
    void SetSlowedLane(RiverLaneManager* lane) override;
    void SetBlockMove(bool block) override;

    // The model's transform (the animator's object), or the frog's own when there is no model.
    engine::Transform& Model() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ReadTouch();
    void Turn(float yaw);
    void HopOntoTile(engine::Transform& tile, const engine::Vector3& target, const engine::Vector3& rotation, bool acrossLanes);
    void Unparent();
    // A world point as a local position under the frog's current parent.
    engine::Vector3 WorldToParentLocal(engine::Vector3 world) const;

    engine::Tween moveTween;
    engine::Tween turnTween;
};
