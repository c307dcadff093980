#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Brio::Cheats {

// The cheat menu's level jump: the typed level number is played, wrapped onto the level list,
// and keeps its number on screen (level 25 of a 20-level list plays the fifth level as 25).
class MoveToLevelCheat : public engine::Component {
public:
    engine::Ref<engine::Button> moveToButton;
    engine::Ref<engine::InputField> inputField;

    std::int32_t currentLevel = 0;
    std::int32_t levelInInput = 0;

    void UpdateInputField(const std::string& text);
    // Numbers below 1 and a mode without levels name no level: refused with an error.
    void MoveToLevel();

protected:
    void Start() override;

private:
    void Show(std::int32_t number);
};

}  // namespace Brio::Cheats
