#pragma once

namespace Brio::GameState {

// Single bits, so a set of states fits in one mask.
enum class GameState : int { None = 1, Start = 2, Play = 4, Pause = 8, Win = 16, Lose = 32 };

constexpr GameState operator|(GameState a, GameState b) {
    return static_cast<GameState>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Brio::GameState
