#include "src/gameflow/LevelDisplay.h"

#include <algorithm>
#include <limits>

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
    // Held inside the int range, as the shown number itself is.
    const long long shown = static_cast<long long>(provider->CurrentLevelsSystem->ShownLevelIndex()) + offset;
    label->text = engine::Format(textWrappper, std::clamp<long long>(shown, std::numeric_limits<std::int32_t>::min(),
                                                                    std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Brio::GameLevels
