#pragma once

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
