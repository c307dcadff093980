#include "src/gameflow/LevelDisplay.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/gameflow/GameModeProvider.h"

namespace Brio::GameLevels {

void LevelDisplay::Awake() {
    // The editor fills this from the own object; at run time the same default applies.
    if (!text) text = gameObject().GetComponent<engine::Text>();
}

void LevelDisplay::Start() {
    engine::Text* label = text.Get();
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    if (!label || !provider || !provider->CurrentLevelsSystem) return;
    label->text = engine::Format(textWrappper, provider->CurrentLevelsSystem->ShownLevelIndex() + offset);
}

}  // namespace Brio::GameLevels
