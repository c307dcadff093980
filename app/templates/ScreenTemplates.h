#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class HeartCounter;
class SettingsManager;

// Registers the level's screens and HUD:
//   "Hud"                the level HUD under its own canvas: heart and coin counters with their
//                        flight targets and images, the last-life
//                        warnings ("LivesWarning", "FlashWarning") and the level label
//   "WinScreen"          the win screen (WinScreenController), hidden until the level is won
//   "LoseScreen"         the lose screen (LoseScreenController) with the revive offer, the lose
//                        panel and the confirmation panel, all hidden
//   "SettingsScreen"     the settings and pause panel of the game scene, with its open button
//   "MenuSettingsScreen" the same panel for the home scene (no pause, no give-up, no home)
//   "HeartImage", "CoinImage"  the flying images of picked hearts and coins
//   "AlphaLevelManager"  the game mode's level manager
//   "RackHint"           a hint pop-up of the onboarding
// Scene references (the game scene's data, the lives manager) are wired by the scene builders.
void RegisterScreenTemplates();

// What the game scene wires of the "Hud": the lives manager's counter and warnings.
struct HudParts {
    engine::GameObject* root = nullptr;
    HeartCounter* hearts = nullptr;
    engine::GameObject* livesWarning = nullptr;
    engine::GameObject* flashWarning = nullptr;
};
HudParts InstantiateHud();

// What the game scene wires of the "SettingsScreen": the give-up confirmation ends the level.
struct SettingsParts {
    engine::GameObject* root = nullptr;
    SettingsManager* settings = nullptr;
    engine::Button* giveUpConfirm = nullptr;
};
SettingsParts InstantiateSettings();
