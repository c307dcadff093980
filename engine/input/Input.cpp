/*
 * Answers input questions by comparing two snapshots kept by the current runtime's InputService:
 * this frame's and the one before it. A held state reads only the newer snapshot, while a down or
 * up edge needs the two to differ. No state is kept here, so answers change only when the service
 * polls again.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputService.h"

namespace engine {

namespace {
InputService& State() { return Runtime::Current().Service<InputService>(); }

// Value 0 is None and reads as not held; the upper bound keeps test from throwing
// std::out_of_range on a number cast from outside the enum.
bool Held(const InputSnapshot& s, KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < KeyCodeCount && s.keys.test(static_cast<std::size_t>(i));
}

bool Button(const InputSnapshot& s, int b) { return b >= 0 && b < 3 && s.mouseButtons[static_cast<std::size_t>(b)]; }

// Each direction counts once however many of its keys are down: right arrow with D gives 1, not 2,
// and adding A brings it to 0.
float Axis(const InputSnapshot& s, KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
    float v = 0;
    if (Held(s, plus) || Held(s, plusAlt)) v += 1;
    if (Held(s, minus) || Held(s, minusAlt)) v -= 1;
    return v;
}
}  // namespace

bool Input::GetKey(KeyCode key) { return Held(State().Now(), key); }
bool Input::GetKeyDown(KeyCode key) { return Held(State().Now(), key) && !Held(State().Before(), key); }
bool Input::GetKeyUp(KeyCode key) { return !Held(State().Now(), key) && Held(State().Before(), key); }

bool Input::GetMouseButton(int b) { return Button(State().Now(), b); }
bool Input::GetMouseButtonDown(int b) { return Button(State().Now(), b) && !Button(State().Before(), b); }
bool Input::GetMouseButtonUp(int b) { return !Button(State().Now(), b) && Button(State().Before(), b); }

Vector3 Input::mousePosition() {
    Vector2 p = State().Now().mousePosition;
    return {p.x, p.y, 0};
}

int Input::touchCount() { return static_cast<int>(State().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = State().Touches();
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of bounds (" +
                   std::to_string(t.size()) + " touches)");
        return Touch{};
    }
    return t[static_cast<std::size_t>(index)];
}

// The list is the service's own and is replaced at the next input step, so copy it to keep it
// longer.
const std::vector<Touch>& Input::touches() { return State().Touches(); }

float Input::GetAxisRaw(const std::string& axisName) {
    const InputSnapshot& s = State().Now();
    if (axisName == "Horizontal") return Axis(s, KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
    if (axisName == "Vertical") return Axis(s, KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
    Log::Error("Input axis '" + axisName + "' is not set up");
    return 0;
}

void Input::SetSource(std::unique_ptr<InputSource> source) { State().SetSource(std::move(source)); }

}  // namespace engine
