#pragma once

// The first scene: the app-wide managers (saves, game mode, scenes, windows, haptics, currencies,
// audio, the daily reminder, the save notice). The game mode provider loads the mode's game scene
// when it starts.
void BuildStart();
