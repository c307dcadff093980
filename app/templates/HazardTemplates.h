#pragma once

// Registers the lane actors: "Crab", "Shark", "Train", "Trampoline", "Bird", and "KillVolume" (a
// kill volume that ends the level; scenes switch a copy to LoseLife or enemy as they need).
void RegisterHazardTemplates();
