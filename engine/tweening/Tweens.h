#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tweening/Tween.h"

namespace engine {

class Camera;
class Transform;

// The platform tween library. Every factory starts a tween at once and returns its handle; the
// tween reads its start value when it starts (at the frame's tween point, after any delay),
// follows scaled time unless SetUpdate(true), eases with OutQuad unless told otherwise, and
// ends silently when its target dies. Durations of zero or less end at the first step. A tween
// of length d made at game time T ends in the first frame whose time reaches T + d, after that
// frame's delayed calls, like a delayed call of the same length.
class Tweens {
public:
    // Moves: world and local position, or one axis of it (the other axes stay free, so two
    // single-axis tweens can run together).
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);

    // Rotations along the shortest path (a target of 10 degrees from 350 passes through 0).
    static Tween Rotate(Transform& target, Quaternion to, float duration);
    static Tween Rotate(Transform& target, Vector3 eulerDegrees, float duration);
    static Tween LocalRotate(Transform& target, Quaternion to, float duration);
    static Tween LocalRotate(Transform& target, Vector3 eulerDegrees, float duration);

    // Local scale.
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    // Swings the local scale by `punch` and back to where it was, `vibrato` times, the backward
    // swings scaled by `elasticity` (0 to 1).
    static Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    // Shakes the world position about where it was and ends there: `vibrato` moves per second,
    // each turned from the last by up to `randomness` degrees, shrinking to nothing with fadeOut.
    static Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& target, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // Arcs to `to` in `numJumps` hops of height `jumpPower`; the ease sets the pace along the path.
    static Tween Jump(Transform& target, Vector3 to, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform& target, Vector3 to, float jumpPower, int numJumps, float duration);

    // Camera field of view (degrees) and orthographic size.
    static Tween FieldOfView(Camera& camera, float to, float duration);
    static Tween OrthoSize(Camera& camera, float to, float duration);

    // Any float property of a live object, through a getter and a setter.
    static Tween To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
                    float to, float duration);
    // Virtual tweens: a value from `from` to `to`, handed to onValue at every step. They have no
    // target; SetLink ties one to the component it feeds.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // The value is rounded to the nearest integer (half to even).
    static Tween Int(int from, int to, float duration, std::function<void(int)> onValue);

    // Kills every tween about `target`: tweens of it, of its object's transform when it is a
    // game object, and tweens linked to it. Returns how many.
    static int Kill(const Object& target, bool complete = false);
};

}  // namespace engine
