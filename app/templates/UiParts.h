#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The building steps of every UI the templates and scenes make: rectangles, texts and root canvases.
namespace UiParts {

// A rectangle under `parent` (at the scene root without one), anchored at `anchor` of the
// parent's rectangle (0..1 each way) with its centre `offset` away, `size` big.
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 offset, engine::Vector2 size);
// The same at the parent's centre.
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                         engine::Vector2 size);
// A rectangle spanning `anchorMin` to `anchorMax` of its parent: all of it by default.
engine::GameObject* Span(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin = {0, 0},
                         engine::Vector2 anchorMax = {1, 1});
// A text in a rectangle of its own, placed as Rect places it.
engine::Text* Text(engine::GameObject* parent, const std::string& name, const std::string& text, engine::Vector2 anchor,
                   engine::Vector2 offset, engine::Vector2 size, float fontSize);
// A root canvas as large as the screen, drawn over those of a lower `sortingOrder`.
engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder);

}  // namespace UiParts
