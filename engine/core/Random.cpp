/*
 * Draws all its numbers from one generator shared by the whole process and randomly seeded on
 * first use, so reseeding through InitState affects every later draw.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::mt19937& State() {
    static std::mt19937 gen(std::random_device{}());
    return gen;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { State().seed(seed); }

std::mt19937& Random::Engine() { return State(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(State()));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so both 0 and 1 are reachable.
    return static_cast<float>(State()() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
