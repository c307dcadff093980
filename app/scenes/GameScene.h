#pragma once

// The game scene: lanes, frog, camera, lives, rack and goal, HUD, screens, the onboarding and the
// level manager, which comes last so everything it starts is awake by then. The order of creation
// is the order of start-up.
void BuildGame();
