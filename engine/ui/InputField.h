#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// A one-line text entry. A click selects it and starts editing; typed text goes to the selected
// field (UiInput::TypeText). Submitting ends the edit; so does losing the selection.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    Ref<Text> textComponent;  // shows the text, when set

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;
    UiEvent<std::string> onSubmit;
    UiEvent<std::string> onSelect;
    UiEvent<std::string> onDeselect;

    const std::string& text() const { return value; }
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);
    bool isFocused() const { return focused; }

    // Editing, while focused and interactable.
    void TypeText(std::string_view typed);
    void Backspace();
    void Submit();

    void OnPointerClick() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    std::string Filter(std::string_view typed) const;
    void Show();

    std::string value;
    bool focused = false;
};

}  // namespace engine
