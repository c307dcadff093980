#pragma once

// The home scene: a play button that loads the game scene, and the menu variant of the settings panel.
void BuildHome();
