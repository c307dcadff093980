#pragma once

namespace engine {
class Animator;
class Renderer;
}  // namespace engine
class LivesManager;
struct GoalParts;

// The level HUD: its counters and last-life warnings wired to the lives manager, the goal's bar and
// start button and the power-up buttons placed on it, and the first level's swipe hand moving over
// the rack's picture (`rackBack`). Hands back the swipe hand's animator, which the onboarding plays.
engine::Animator* BuildHud(LivesManager& lives, const GoalParts& goal, engine::Renderer* rackBack);
