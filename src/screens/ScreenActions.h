#pragma once
#include <string>

namespace Brio::Haptics {
struct HapticsSettings;
}
namespace Brio::GameModes {
class LevelsSystem;
}
namespace Brio::SceneManagement {
struct SceneData;
}

// What the level screens share: the click feedback, the level sequence and the scene loads.
namespace ScreenActions {

inline constexpr const char* LossesInLevelKey = "LossesInLevel";

void PlayHaptic(const Brio::Haptics::HapticsSettings* settings);
// The selected mode's level sequence, or nothing.
Brio::GameModes::LevelsSystem* Levels();
// Through SceneAppManager; false (and an error) when the scene or the manager is missing.
bool LoadSingle(Brio::SceneManagement::SceneData* scene);
std::string BoolText(bool value);

}  // namespace ScreenActions
