#pragma once

// Registers the frog's and the level camera's templates: "Frog" (hop controller, pick-up trigger,
// model with its animator and renderer, star-power look) and "LevelCamera" (the camera rig with
// its main camera and the Winter and Fall effects), and "LivesManager" (lives from content, water
// as the deadly ground under a landing).
void RegisterPlayerTemplates();
