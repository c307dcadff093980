/*
 * Reads the primary button and pointer position on each poll and keeps the progress of a gesture
 * in member fields between polls. Swipes are judged once, on release, while swerve, joystick and
 * drag give a value on every poll. Swerve and joystick share the pressed flag, so polling both in
 * one frame lets the first take the press from the second. Events are raised from inside the poll
 * that detects them.
 */
#include "src/foundation/InputController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Brio {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

bool InputController::TapInput() { return Input::GetMouseButtonDown(0); }

bool InputController::HoldInput() { return Input::GetMouseButton(0); }

SwipeDirection InputController::SwipeInput() {
    if (Input::GetMouseButtonDown(0)) {
        fp = lp = Input::mousePosition();
        return SwipeDirection::None;
    }
    if (Input::GetMouseButton(0)) {
        lp = Input::mousePosition();
        return SwipeDirection::None;
    }
    // Only the release frame gets past here, so a swipe is reported in one poll and every other
    // poll returns None.
    if (!Input::GetMouseButtonUp(0)) return SwipeDirection::None;

    lp = Input::mousePosition();
    const float dx = std::fabs(lp.x - fp.x);
    const float dy = std::fabs(lp.y - fp.y);
    // Both axes must stay within the limit for a tap: with dragDistance 50, a release 50 pixels
    // off on each axis is a tap, and 51 on either one is a swipe.
    if (dx <= dragDistance && dy <= dragDistance) {
        engine::Log::Info("Tap");
        return SwipeDirection::None;
    }
    SwipeDirection direction;
    // Built from absolute distances, so the angle lies between 0 and 90 degrees in every quadrant
    // and one band around 45 serves all four diagonals. With margin 10, dx 60 and dy 70 give about
    // 49.4 degrees, inside 35 to 55; the signs then pick the corner.
    const float angle = std::atan2(dy, dx) * 57.29578f;
    // Straight up or down inside a band wider than 45 degrees has no side; it takes the axis rule.
    if (allowDiagonals && 45 - diagonalMargin < angle && angle < 45 + diagonalMargin && lp.x != fp.x) {
        if (lp.x > fp.x)
            direction = lp.y > fp.y ? SwipeDirection::UpRight : SwipeDirection::DownRight;
        else
            direction = lp.y < fp.y ? SwipeDirection::DownLeft : SwipeDirection::UpLeft;
    } else if (dx > dy) {
        direction = lp.x > fp.x ? SwipeDirection::Right : SwipeDirection::Left;
    } else {
        // A tie between dx and dy also lands here, so it counts as vertical.
        direction = lp.y > fp.y ? SwipeDirection::Up : SwipeDirection::Down;
    }
    onSwipe.Raise(direction);
    return direction;
}

float InputController::SwerveInput() {
    if (Input::GetMouseButtonDown(0) && !pressed) {
        pressed = true;
        beginMouseInputPos = Input::mousePosition();
    } else if (Input::GetMouseButton(0) && pressed) {
        swerveValue = CalculateSwerveVariation();
    } else if (Input::GetMouseButtonUp(0) && pressed) {
        pressed = false;
        beginMouseInputPos = Vector3::Zero();
        onSwerveEnded.Raise();
    }
    // The value is kept after release, so the next press continues from it instead of starting at
    // zero.
    return swerveValue;
}

float InputController::CalculateSwerveVariation() {
    const Vector3 pointer = Input::mousePosition();
    const float width = static_cast<float>(engine::Screen::width());  // never 0: the screen refuses it
    float diff = mousePositionDiff;
    if (swerveDirection == SwerveDirection::Horizontal)
        diff = mousePositionDiff = (pointer.x - beginMouseInputPos.x) / width;
    else if (swerveDirection == SwerveDirection::Vertical)
        diff = mousePositionDiff = (pointer.y - beginMouseInputPos.y) / width;
    // Moving the start point to the current pointer makes each diff the travel since the last
    // poll, which swerveValue adds up. At width 1000 and sensitivity 2, a 100 pixel move adds 0.2;
    // from 0.9 with bounds -1 to 1 the result is clamped to 1.
    beginMouseInputPos = pointer;
    swerveValue = engine::Mathf::Clamp(swerveValue + diff * sensitivity, swerveBounds.x, swerveBounds.y);
    return swerveValue;
}

Vector2 InputController::JoystickInput() {
    const Vector2 pointer(Input::mousePosition().x, Input::mousePosition().y);
    if (!pressed && Input::GetMouseButtonDown(0)) {
        pressed = true;
        downPos = pointer;
        delta = Vector2::Zero();
    } else if (pressed) {
        if (Input::GetMouseButtonUp(0)) {
            pressed = false;
            delta = Vector2::Zero();
        } else if (Input::GetMouseButton(0)) {
            const Vector2 d = pointer - downPos;
            // Travel past the radius keeps its direction but not its extra length, so rawInput
            // never starts out longer than about 1.
            delta = d.Magnitude() <= radius ? d : d.Normalized() * radius;
        }
    }
    rawInput = radius > 0 ? delta / radius : Vector2::Zero();
    const float m = rawInput.Magnitude();
    const float k = curve ? curve(m) : m;
    // The curve can only shorten the stick: at m 0.5 a squaring curve gives k 0.25 and halves the
    // vector, while a k above m changes nothing. A centred stick never enters, which also avoids
    // dividing by zero.
    if (m * m > k * k) rawInput = rawInput / m * k;

    Vector2 target = rawInput;
    if (engine::Camera* cam = engine::Camera::main()) {
        const Vector3 turned =
            engine::Quaternion::LookRotation(cam->transform().forward(), Vector3::Up()) * Vector3(rawInput.x, rawInput.y, 0);
        target = {turned.x, turned.y};
    }
    // SmoothDamp keeps its speed in velocity between calls, so movement eases back towards zero
    // after release instead of stopping at once.
    movement = Vector2::SmoothDamp(movement, target, velocity, smoothing, engine::Mathf::Infinity, engine::Time::DeltaTime());
    return movement;
}

bool InputController::DragInput() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        if (Input::GetMouseButtonDown(0)) engine::Log::Error("InputController.DragInput needs a main camera");
        return holdingSomething;
    }
    const Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0) && !holdingSomething) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, 100, draggable) && hit.gameObject()) {
            engine::GameObject* picked = hit.gameObject();
            holdingSomething = true;
            movingObject = picked;
            const Vector3 position = picked->transform().position();
            // The z part is the object's depth from the camera; reusing it in later conversions
            // keeps the object at that depth while the pointer moves.
            screenPoint = cam->WorldToScreenPoint(position);
            // Remembers how far the grabbed point was from the object's position, so the object
            // does not jump to the pointer; dragOffset is added on top.
            offset = dragOffset + (position - cam->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z}));
            onDrag.Raise(picked);
        }
    }
    if (Input::GetMouseButton(0) && holdingSomething) {
        if (engine::GameObject* moving = movingObject.Get())
            moving->transform().SetPosition(cam->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z}) + offset);
    }
    if (Input::GetMouseButtonUp(0) && holdingSomething) ReleaseDrag();
    return holdingSomething;
}

void InputController::ReleaseDrag() {
    // State is cleared before the event, so a handler of onDragEnded already finds no held object
    // and may start from a clean drag state.
    holdingSomething = false;
    movingObject.Reset();
    onDragEnded.Raise();
}

}  // namespace Brio
