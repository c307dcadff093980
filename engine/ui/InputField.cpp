/*
 * Holds the text, focus and events of a one-line field. Typing and backspace build a new string
 * for SetText, which stores it, refreshes the label and then raises onValueChanged. Selecting
 * starts an edit; submitting or deselecting ends it, and focused tells whether onEndEdit is still
 * due.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(std::string t) {
    if (t == value) return;
    SetTextWithoutNotify(std::move(t));
    onValueChanged.Invoke(value);
}

void InputField::SetTextWithoutNotify(std::string t) {
    value = std::move(t);
    Show();
}

void InputField::Show() {
    if (Text* label = textComponent.Get()) label->text = value;
}

std::string InputField::Filter(std::string_view typed) const {
    std::string out;
    for (char ch : typed) {
        unsigned char u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7f) continue;  // control characters never enter a one-line field
        if (contentType == ContentType::IntegerNumber) {
            // A minus passes only as the first character of an empty field: typing "-12-3" there
            // gives "-123".
            bool signOk = ch == '-' && value.empty() && out.empty();
            if (!std::isdigit(u) && !signOk) continue;
        }
        out.push_back(ch);
    }
    return out;
}

void InputField::TypeText(std::string_view typed) {
    if (!focused || !IsInteractable()) return;
    std::string add = Filter(typed);
    if (characterLimit > 0) {
        // With a limit of 5 and "abc" in the field, room is 2, so typing "xyz" adds "xy". Checking
        // for a full field first keeps the unsigned subtraction from wrapping.
        std::size_t room = value.size() >= static_cast<std::size_t>(characterLimit)
                               ? 0
                               : static_cast<std::size_t>(characterLimit) - value.size();
        if (add.size() > room) add.resize(room);
    }
    if (add.empty()) return;
    SetText(value + add);
}

void InputField::Backspace() {
    if (!focused || !IsInteractable() || value.empty()) return;
    std::string t = value;
    // Drop one whole UTF-8 character.
    std::size_t n = t.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    t.erase(n);
    SetText(std::move(t));
}

void InputField::Submit() {
    if (!focused || !IsInteractable()) return;
    onSubmit.Invoke(value);
    // Cleared after onSubmit, so that a later OnDeselect finds no open edit and does not raise
    // onEndEdit again.
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick() {
    // A click on the field that is still selected after a submit starts a new edit.
    if (!IsSelected())
        Select();
    else if (!focused)
        OnSelect();
}

void InputField::OnSelect() {
    focused = true;
    onSelect.Invoke(value);
}

void InputField::OnDeselect() {
    if (focused) {
        focused = false;
        onEndEdit.Invoke(value);
    }
    onDeselect.Invoke(value);
}

}  // namespace engine
