#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's random source; seedable so tests are deterministic.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included; the ends may come in either order.
    static float Range(float min, float max);
    // [0, 1]
    static float Value();
    static std::mt19937& Engine();
};

}  // namespace engine
