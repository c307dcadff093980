#pragma once

// Registers the rack's templates: one match item per shipped item type ("Item_Apple", "Item_Pear",
// "Item_Cherry", "Item_Grape", "Item_Lemon", "Item_Plum"), the "Heart", "Coin" and "Star" pick-ups
// that the lives config names, the "MergeParticle" effect, the "MatchRack"
// (the rack with its slots, warnings and magnet), the "LevelGoal" (goal bar, start button and
// adaptive difficulty), the "Countdown" and the "ObjectiveCard".
void RegisterRackTemplates();
