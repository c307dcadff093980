#pragma once
#include <cstddef>
#include <iterator>

// The game's sound effects by name. Each is its place in the audio manager's list of effect
// clips, which the scene fills from SoundEffectClips in this order; add a new effect at the end of
// both, with its clip in content/audio/.
enum class SoundEffect : int {
    PickUpCoin = 0,  // a heart or a coin
    Click,           // any button
    PickUpItem,      // a match item
    SharkBite,
    LifeLost,
    LoseScreen,
    Whoosh,  // not played by the game
    ExtraSlot,
    Magnet,
    Merge,
    Tick,     // not played by the game
    Respawn,  // respawn and revive
    PickUpStar,
    Trampoline,
    LevelWon,
};

// The clip of each effect (content/audio/<name>.json), in the order of SoundEffect.
inline constexpr const char* SoundEffectClips[] = {
    "PickUpCoin", "Click", "PickUpItem", "SharkBite", "LifeLost",   "LoseScreen", "Whoosh",   "ExtraSlot",
    "Magnet",     "Merge", "Tick",       "Respawn",   "PickUpStar", "Trampoline", "LevelWon",
};
inline constexpr std::size_t SoundEffectCount = std::size(SoundEffectClips);
static_assert(static_cast<std::size_t>(SoundEffect::LevelWon) + 1 == SoundEffectCount,
              "every sound effect has its clip, in order; the last effect is named here");
