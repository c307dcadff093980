#pragma once

namespace Brio::Tween {

// How a tween reads its duration argument: seconds, or units of the tweened value per second.
enum class Mode { Time = 0, Speed = 1 };

// Declared for scene data; no operation takes it.
enum class RoutineMethod { Duration = 0, Speed = 1 };

// What a tween changes. The numbers of `Transform` are stored in scene data.
struct AnimationType {
    enum class Transform { Move = 0, MoveLocal = 1, Rotate = 2, RotateLocal = 3, Scale = 4 };
    enum class TransformOneAxis { MoveX = 0, MoveY = 1, MoveZ = 2, MoveLocalX = 3, MoveLocalY = 4, MoveLocalZ = 5 };
    enum class Sprite { Color = 0, R = 1, G = 2, B = 3, A = 4 };
};

}  // namespace Brio::Tween
