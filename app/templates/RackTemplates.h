#pragma once

namespace engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace engine
class ObjectivesManager;

// Registers the rack's templates: one match item per shipped item type ("Item_Apple", "Item_Pear",
// "Item_Cherry", "Item_Grape", "Item_Lemon", "Item_Plum"), the "Heart", "Coin" and "Star" pick-ups
// that the lives config names, the "MergeParticle" effect, the "MatchRack"
// (the rack with its slots, warnings and magnet), the "LevelGoal" (goal bar, start button and
// adaptive difficulty), the "Countdown" and the "ObjectiveCard".
void RegisterRackTemplates();

// What the scene wires of a "MatchRack": the swipe hint moves over its back plate.
struct RackParts {
    engine::GameObject* root = nullptr;
    engine::Renderer* back = nullptr;
};
RackParts InstantiateRack(engine::Transform* parent);

// What the scene wires of a "LevelGoal": the goal bar, which it moves onto the HUD.
struct GoalParts {
    engine::GameObject* root = nullptr;
    ObjectivesManager* goal = nullptr;
    engine::GameObject* bar = nullptr;
};
GoalParts InstantiateGoal();
