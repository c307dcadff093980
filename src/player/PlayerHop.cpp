/*
 * Turns swipes and axis input into hops of one unit and settles what the frog lands on. Update or
 * ReadTouch feeds ProcessSwipe, which picks the stronger axis; the move then casts a ray one unit
 * ahead and chooses by the layer it hits between a turn, a platform, a ground lane and a free hop.
 * Jump runs the movement, and its landing callback does the damage check and the parenting.
 * Movement is in the parent's space, so the parent must be settled before a target is handed to
 * Jump.
 */
#include "src/player/PlayerHop.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Screen.h"
#include "engine/tweening/Tweens.h"
#include "src/player/LivesManager.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"

using engine::Vector2;
using engine::Vector3;

namespace {

bool StarOn() {
    LivesManager* lives = LivesManager::Instance.Get();
    return lives && lives->isStared;
}

void LandOnTile(engine::Transform& tile, bool isVertical) {
    if (auto* platformTile = tile.gameObject().GetComponent<PlatformTile>()) platformTile->PlatformAction(isVertical);
}

}  // namespace

void PlayerHop::Awake() {
    SceneSingleton<PlayerHop>::Awake();
    RegisterCurrent(*this);
    BindMethod("ClearCanMove", &PlayerHop::ClearCanMove);
    BindMethod("ClearSwipeCooldown", &PlayerHop::ClearSwipeCooldown);
}

engine::Transform& PlayerHop::FrogTransform() { return transform(); }
RiverPlatform* PlayerHop::TurtlePlatform() { return turtlePlatform.Get(); }
void PlayerHop::SetTurtlePlatform(RiverPlatform* platform) { turtlePlatform = platform; }
// Remembered so that RestoreLaneSpeed can give this lane its own speed back when the frog leaves
// it.
void PlayerHop::SetSlowedLane(RiverLaneManager* lane) { slowedLane = lane; }
void PlayerHop::SetBlockMove(bool block) { blockMove = block; }

// Turns are applied to the animator's transform, which leaves the root free for movement and
// parenting; without an animator the root serves for both.
engine::Transform& PlayerHop::Model() const {
    if (engine::Animator* animator = frogAnimator.Get()) return animator->transform();
    return transform();
}

void PlayerHop::Update() {
    if (isRespawning || blockMove) return;
    if (engine::Input::touchCount() > 0) {
        // Touches on the top and bottom bands belong to the HUD; keys wait for the next frame too.
        const engine::Touch touch = engine::Input::GetTouch(0);
        const int height = engine::Screen::height();
        if (height > 0) {
            const float share = touch.position.y / static_cast<float>(height);
            // On a screen 2000 high, touches below 200 or above 1800 are ignored.
            if (share < 0.1f || share > 0.9f) return;
        }
        ReadTouch();
    }
    const float horizontal = engine::Input::GetAxisRaw("Horizontal");
    const float vertical = engine::Input::GetAxisRaw("Vertical");
    if (horizontal != 0 || vertical != 0) ProcessSwipe(horizontal, vertical);
}

void PlayerHop::ReadTouch() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            swipeEarlyRelease = false;
            canMove = true;
            touchStartPos = touch.position;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // A drag that passes the threshold hops while the finger is still down. It also sets
            // swipeEarlyRelease, so that lifting the finger does not hop a second time.
            if (canMove && Vector2::Distance(touchStartPos, touch.position) > swipeEarlyReleasePixels) {
                canMove = false;
                Invoke("ClearCanMove", 0.25f);
                swipeEarlyRelease = true;
                ProcessSwipe(touch.position - touchStartPos);
            }
            break;
        case engine::TouchPhase::Ended:
            canMove = true;
            if (!swipeEarlyRelease) ProcessSwipe(touch.position - touchStartPos);
            break;
        default: break;
    }
}

void PlayerHop::ProcessSwipe(Vector2 swipeDelta) {
    // A touch that ends exactly where it began has no direction and does nothing. On a tie between
    // the axes the vertical one wins: (5, 5) moves up.
    if (swipeCooldown || (swipeDelta.x == 0 && swipeDelta.y == 0)) return;
    if (std::fabs(swipeDelta.x) > std::fabs(swipeDelta.y))
        MoveHorizontal(swipeDelta.x);
    else
        MoveVertical(swipeDelta.y);
    // Set even when the frog only turned towards a blocker, so a held key repeats at most once per
    // 0.1 s.
    swipeCooldown = true;
    Invoke("ClearSwipeCooldown", 0.1f);
}

// A refused hop (blocker or another layer) leaves the frog where it stands, so what it stands on
// (a sinking turtle, a train block) is forgotten only once a hop really starts.
void PlayerHop::MoveHorizontal(float delta) {
    const Vector3 direction = delta > 0 ? Vector3(0, 0, -1) : Vector3(0, 0, 1);
    const float yaw = delta > 0 ? 180.0f : 0.0f;
    // A positive delta moves towards -z and is stored as Left; MoveTap relies on this pairing.
    jumpDir = delta > 0 ? JumpDir::Left : JumpDir::Right;
    const Vector3 rotation(0, yaw, 0);
    const Vector3 position = transform().position();
    Vector3 target = position + direction;

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(position, direction, hit, 1, raycastLayers)) {
        turtlePlatform = nullptr;
        // Detached first, so that the world target is also valid as the local target of the hop.
        Unparent();
        // On a train the frog lets go for the hop and is attached to the same block again on
        // landing, without a damage check.
        if (engine::Transform* block = trainBlock.Get())
            Jump(target, rotation, false, block);
        else
            Jump(target, rotation, true, nullptr);
        return;
    }
    const int layer = hit.gameObject()->layer();
    if (layer == PhysicsLayers::BlockerLayer) {
        Turn(yaw);
    } else if (layer == PhysicsLayers::PlatformTileLayer) {
        turtlePlatform = nullptr;
        HopOntoTile(*hit.transform(), target, rotation, false);
    } else if (layer == PhysicsLayers::GroundLaneLayer) {
        turtlePlatform = nullptr;
        // Snaps the sideways position to whole units, so 3.4 becomes 3 and drift from riding a
        // platform does not remain.
        target.z = engine::Mathf::Round(target.z);
        // The frog keeps its parent, so the world target is given in the parent's space.
        Jump(WorldToParentLocal(target), rotation, false, nullptr);
    }
}

// A hop that a ray found a platform tile for: under star power a free hop to the target, else
// a landing on the tile (across lanes, also back to the lane's own speed).
void PlayerHop::HopOntoTile(engine::Transform& tile, const Vector3& target, const Vector3& rotation, bool acrossLanes) {
    if (StarOn()) {
        // The frog does not board the tile. The landing is checked as usual, so if the star runs
        // out during the hop, CheckLogUnder can still put it on the platform.
        Unparent();
        Jump(target, rotation, true, nullptr);
        return;
    }
    transform().SetParent(&tile, true);
    // With the tile as parent, zero x and z are the tile's own origin, so the frog meets it even
    // while it drifts; the height stays as it was.
    const Vector3 local(0, transform().localPosition().y, 0);
    // Comes before the tile's action, so that a lane slowed by this landing is not restored at
    // once.
    if (acrossLanes) RestoreLaneSpeed();
    LandOnTile(tile, acrossLanes);
    Jump(local, rotation, false, nullptr);
}

void PlayerHop::MoveVertical(float delta) {
    const Vector3 direction = delta >= 0 ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
    const float yaw = delta >= 0 ? 90.0f : 270.0f;
    jumpDir = delta > 0 ? JumpDir::Up : JumpDir::Down;
    const Vector3 rotation(0, yaw, 0);
    const Vector3 position = transform().position();
    Vector3 target = position + direction;

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(position, direction, hit, 1, raycastLayers)) {
        engine::Log::Info("REGULAR JUMP CHECKING FOR DAMAGE");
        trainBlock = nullptr;
        turtlePlatform = nullptr;
        RestoreLaneSpeed();
        Unparent();
        Jump(target, rotation, true, nullptr);
        return;
    }
    const int layer = hit.gameObject()->layer();
    if (layer == PhysicsLayers::BlockerLayer) {
        Turn(yaw);
    } else if (layer == PhysicsLayers::PlatformTileLayer) {
        trainBlock = nullptr;
        turtlePlatform = nullptr;
        HopOntoTile(*hit.transform(), target, rotation, true);
    } else if (layer == PhysicsLayers::GroundLaneLayer) {
        trainBlock = nullptr;
        turtlePlatform = nullptr;
        auto* lane = hit.gameObject()->GetComponentInParent<RiverBorderLaneManager>();
        Unparent();
        target.z = engine::Mathf::Round(target.z);
        RestoreLaneSpeed();
        // Stays null on a lane that is not a train, and after either error below; the hop still
        // happens, but nothing carries the frog.
        engine::Transform* parent = nullptr;
        if (!lane) {
            engine::Log::Error("Ground lane '" + hit.gameObject()->name() + "' has no RiverBorderLaneManager");
        } else if (lane->isTrain) {
            if (!lane->laneAnimators.empty() && lane->laneAnimators.front())
                parent = &lane->laneAnimators.front()->transform();
            else
                engine::Log::Error("Train lane '" + lane->gameObject().name() + "' has no block to ride");
        }
        // Kept for later sideways hops, which use it to attach the frog again.
        trainBlock = parent;
        Jump(target, rotation, false, parent);
    }
}

void PlayerHop::Jump(Vector3 targetPos, Vector3 rotation, bool checkDamage, engine::Transform* parent) {
    if (engine::Animator* animator = frogAnimator.Get()) animator->SetTrigger("Jump");
    // A hop still under way lands first, so its landing work is never lost.
    if (moveTween.IsActive()) moveTween.Complete();
    // Dropped instead of completed, because the new rotation replaces the old one anyway.
    if (turnTween.IsActive()) turnTween.Kill();
    turnTween = engine::Tweens::LocalRotate(Model(), rotation, HopTime);
    // The block can be destroyed during the hop; the Ref then gives null on landing and the frog
    // stays without a parent.
    engine::Ref<engine::Transform> endParent(parent);
    const bool hadParent = parent != nullptr;
    moveTween = engine::Tweens::LocalMove(transform(), targetPos, HopTime)
                    .OnComplete([this, targetPos, checkDamage, endParent, hadParent] {
                        // The ray looked where the frog set off from; a platform that drifted under the landing
                        // point meanwhile is drawn under the frog now, and carries it.
                        if (checkDamage && !StarOn() && CheckLogUnder()) return;
                        // Reached when no platform was found below or star power is on; in the
                        // second case LoseLife cancels the hit.
                        if (checkDamage)
                            if (LivesManager* lives = LivesManager::Instance.Get())
                                lives->OnCheckForDamageZone.Raise(targetPos);
                        if (hadParent)
                            if (engine::Transform* p = endParent.Get()) {
                                transform().SetParent(p, true);
                                engine::Log::Info("set train lane block");
                            }
                        OnJump.Raise(targetPos);
                        // Comes last, after any new parent is set, because it corrects rotation
                        // and height in world space.
                        ResetPos();
                    });
}

void PlayerHop::Turn(float yaw) {
    if (turnTween.IsActive()) turnTween.Kill();
    turnTween = engine::Tweens::LocalRotate(Model(), Vector3(0, yaw, 0), HopTime);
}

// Does nothing when no lane is remembered. The lane is forgotten afterwards, so a second call
// cannot reset a speed that was changed in the meantime.
void PlayerHop::RestoreLaneSpeed() {
    if (RiverLaneManager* lane = slowedLane.Get()) {
        lane->isSlowed = false;
        lane->riverSpeed = lane->orignalRiverSpeed;
        lane->ChangeRiverSpeed(lane->orignalRiverSpeed);
    }
    slowedLane = nullptr;
}

void PlayerHop::ResetPos() {
    transform().SetRotation(engine::Quaternion::Identity());
    Vector3 position = transform().position();
    // Restores the resting height after each finished hop, so small height errors do not add up
    // from one platform to the next.
    position.y = RestHeight;
    transform().SetPosition(position);
}

bool PlayerHop::CheckLogUnder() {
    engine::RaycastHit hit;
    // Starts one unit above the frog so that a platform level with its feet is still hit; with the
    // frog at height 0 the ray runs from 1 down to -6.
    const Vector3 origin = transform().position() + Vector3(0, 1, 0);
    if (!engine::Physics::Raycast(origin, Vector3(0, -1, 0), hit, 7, raycastLayers)) return false;
    if (hit.gameObject()->layer() != PhysicsLayers::PlatformTileLayer) return false;
    engine::Transform& tile = *hit.transform();
    transform().SetParent(&tile, true);
    RestoreLaneSpeed();
    LandOnTile(tile, true);
    // A second short hop slides the frog to the middle of the tile and keeps its facing. Its own
    // landing raises OnJump, which is why a caller that gets true must leave its landing
    // unfinished.
    Jump(Vector3(0, transform().localPosition().y, 0), Model().localEulerAngles(), false, nullptr);
    return true;
}

// Repeats the last direction, including one in which the frog could only turn.
void PlayerHop::MoveTap() {
    switch (jumpDir) {
        case JumpDir::Up: MoveVertical(1); break;
        case JumpDir::Right: MoveHorizontal(-1); break;
        case JumpDir::Left: MoveHorizontal(1); break;
        case JumpDir::Down: MoveVertical(-1); break;
    }
}

void PlayerHop::Unparent() { transform().SetParent(nullptr, true); }

Vector3 PlayerHop::WorldToParentLocal(Vector3 world) const {
    // With an unrotated, unscaled parent at z 4, a world z of 6 becomes 2.
    if (engine::Transform* parent = transform().parent()) return parent->InverseTransformPoint(world);
    return world;
}
