#pragma once

// The program's scenes by build index: 0 the start scene with the app-wide managers (it loads
// the game mode's game scene), 1 the game scene, 2 the home scene.
namespace SceneNames {
inline constexpr const char* Start = "Start";
inline constexpr const char* Game = "Game";
inline constexpr const char* Home = "Home";
}  // namespace SceneNames

// Registers the content readers, the templates and every scene of the program.
void RegisterScenes();
// A scene that cannot be built (a content error, for example) shows the error to the player in
// its place, and the engine records it (engine::SceneManager::FailedBuild).
