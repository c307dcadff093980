#pragma once
#include <string>

namespace engine {
class Transform;
}  // namespace engine
class LivesManager;
class ObjectivesManager;

// The level's screens: the lose screen wired to the lives manager, the win screen to the goal, the
// pause panel with its give-up, the windows' root and the cheat menu's way in. Hands back the
// windows' root, where the onboarding opens its hints.
engine::Transform* BuildGameScreens(LivesManager& lives, ObjectivesManager* goal);

// In place of a scene that cannot be built: what went wrong, on a screen of its own.
void ShowSceneError(const char* title, const std::string& error);
