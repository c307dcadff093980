#pragma once

namespace Brio::Match {

// Colours of the neighbour-match kit (not the frog game's item types).
enum class MatchType { Blue = 0, Red = 1, Green = 2, Yellow = 3 };

}  // namespace Brio::Match
