#pragma once
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "src/foundation/SceneSingleton.h"

namespace Brio {

enum class InputType { Tap = 0, Swipe = 1, Joystick = 2, Swerve = 3, Hold = 4, Drag = 5 };

enum class SwipeDirection { Left = 0, Right = 1, Up = 2, Down = 3, None = 4, UpLeft = 5, UpRight = 6, DownLeft = 7, DownRight = 8 };

// Turns the primary pointer (mouse button 0) into gestures: tap, hold, swipe, swerve, joystick and
// drag. It has no frame step of its own: a caller polls the mode it needs exactly once per frame.
class InputController : public SceneSingleton<InputController> {
public:
    enum class SwerveDirection { Horizontal = 0, Vertical = 1 };

    // Editor settings.
    float dragDistance = 50;  // pixels on one axis for a release to count as a swipe
    bool allowDiagonals = false;
    float diagonalMargin = 10;  // degrees either side of 45
    SwerveDirection swerveDirection = SwerveDirection::Horizontal;
    engine::Vector2 swerveBounds{-1, 1};  // x lowest, y highest
    float sensitivity = 1;                // swerve units per screen width of travel
    engine::LayerMask draggable;
    std::function<float(float)> curve = [](float m) { return m; };  // stick magnitude to output magnitude
    engine::Vector3 dragOffset;

    engine::Event<> onSwerveEnded;
    engine::Event<engine::GameObject*> onDrag;
    engine::Event<> onDragEnded;
    engine::Event<SwipeDirection> onSwipe;

    // Runs one mode and converts its value to T; an unknown type gives T's default, a value that
    // does not convert to T throws std::invalid_argument.
    template <class T>
    T GetInput(InputType inputType);

    bool TapInput();
    bool HoldInput();
    SwipeDirection SwipeInput();
    float SwerveInput();
    engine::Vector2 JoystickInput();
    bool DragInput();
    float CalculateSwerveVariation();

    engine::Vector2 RawInput() const { return rawInput; }
    float Horizontal() const { return movement.x; }
    float Vertical() const { return movement.y; }
    engine::GameObject* GetDragObject() const { return movingObject.Get(); }
    void ReleaseDrag();

private:
    template <class T, class X>
    static T Convert(X value);

    engine::Vector3 beginMouseInputPos;
    float mousePositionDiff = 0;
    float swerveValue = 0;
    float radius = 500;
    float smoothing = 0.9f;
    engine::Vector2 downPos;
    engine::Vector2 delta;
    engine::Vector2 rawInput;
    engine::Vector2 movement;
    engine::Vector2 velocity;
    bool pressed = false;
    engine::Ref<engine::GameObject> movingObject;
    bool holdingSomething = false;
    engine::Vector3 offset;
    engine::Vector3 screenPoint;
    engine::Vector3 fp, lp;
};

template <class T, class X>
T InputController::Convert(X value) {
    if constexpr (std::is_same_v<T, X>) {
        return value;
    } else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<X>) {
        return static_cast<T>(engine::Mathf::SaturatingInt(value));
    } else if constexpr ((std::is_arithmetic_v<T> || std::is_enum_v<T>) && (std::is_arithmetic_v<X> || std::is_enum_v<X>)) {
        return static_cast<T>(value);
    } else {
        throw std::invalid_argument("InputController.GetInput: the mode's value does not convert to the asked type");
    }
}

template <class T>
T InputController::GetInput(InputType inputType) {
    switch (inputType) {
        case InputType::Tap: return Convert<T>(TapInput());
        case InputType::Swipe: return Convert<T>(SwipeInput());
        case InputType::Joystick: return Convert<T>(JoystickInput());
        case InputType::Swerve: return Convert<T>(SwerveInput());
        case InputType::Hold: return Convert<T>(HoldInput());
        case InputType::Drag: return Convert<T>(DragInput());
    }
    return T{};
}

}  // namespace Brio
