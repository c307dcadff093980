#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class Selectable;

// Routes clicks and typing to the UI, the same way for the front end and for tests. A click goes
// to the topmost raycast target under the point (higher canvas sorting order first, then later in
// the hierarchy); the first selectable at or above that target takes it. Any target blocks what
// lies below, whether or not something takes the click; canvas groups that are not interactable
// or do not block raycasts let clicks through.
class UiInput {
public:
    // Raycast targets under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    static Graphic* Raycast(Vector2 screenPoint);

    // A click at a screen point; returns the element that reacted, or nullptr (covered, not
    // interactable, or nothing there). A click that reaches no element clears the selection.
    static Selectable* Click(Vector2 screenPoint);

    // The selected element (a focused input field, the last clicked button).
    static Selectable* Selected();
    static void SetSelected(Selectable* s);

    // Keyboard for the selected input field.
    static void TypeText(std::string_view text);
    static void Backspace();
    static void Submit();
};

}  // namespace engine
