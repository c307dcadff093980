#pragma once

// The physics layers the game tests by number.
namespace PhysicsLayers {
constexpr int HeartLayer = 11;
constexpr int MatchItemLayer = 12;
constexpr int BlockerLayer = 13;
constexpr int PlatformTileLayer = 14;
constexpr int PlatformDespawnLayer = 15;
constexpr int GroundLaneLayer = 16;
constexpr int FrogLayer = 20;
constexpr int CoinLayer = 28;
constexpr int StarLayer = 29;
// Our own choices for what the game leaves to scene data: the water under a landing, and the
// gap triggers between logs, which meet only each other.
constexpr int WaterDamageLayer = 4;
constexpr int GapLayer = 17;
}  // namespace PhysicsLayers
