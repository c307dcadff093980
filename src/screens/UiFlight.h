#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tweening/Ease.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

// The flight of a picked-up heart or coin image from its world point to a HUD rectangle: created
// under the rectangle at the point's place on screen, moved to the rectangle's origin, then
// `arrived` runs and the image goes 0.5 s later. A flight whose rectangle dies credits nothing.
namespace UiFlight {

void Fly(engine::Vector3 realWorldPos, engine::Transform* target, const engine::Template* image, engine::Ease ease,
         float moveTime, std::function<void()> arrived);

}  // namespace UiFlight
