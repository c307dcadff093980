#pragma once
#include <random>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// List helpers. Index errors are checked (std::out_of_range), never undefined behaviour.
class ListExtensions {
public:
    // In place, with a generator of its own seeded by the millisecond tick count, so two lists of
    // equal length shuffled within the same millisecond get the same permutation.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937 generator(static_cast<std::uint32_t>(engine::Clock::TickCount()));
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            std::uniform_int_distribution<int> pick(i, count - 1);
            Swap(list, i, pick(generator));
        }
    }
    template <class T>
    static void Swap(std::vector<T>& list, int i, int j) {
        T tmp = list.at(static_cast<std::size_t>(i));
        list.at(static_cast<std::size_t>(i)) = list.at(static_cast<std::size_t>(j));
        list.at(static_cast<std::size_t>(j)) = tmp;
    }
    template <class T>
    static const T& RandomValue(const std::vector<T>& list) {
        return list.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
    }
    // An element with index in [0, max).
    template <class T>
    static const T& RandomValue(const std::vector<T>& list, int max) {
        return list.at(static_cast<std::size_t>(engine::Random::Range(0, max)));
    }
    template <class T>
    static T WeightedRandom(const std::vector<T>& values, const std::vector<float>& weights) {
        if (values.size() != weights.size() || values.empty()) {
            engine::Log::Console("Invalid input: Values and weights lists must be non-empty and of the same length.");
            return T{};
        }
        float total = 0;
        for (float w : weights) total += w;
        const float r = engine::Random::Range(0.0f, total);
        float sum = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            sum += weights[i];
            if (r <= sum) return values[i];
        }
        engine::Log::Console("Weighted random choice failed. Returning default value.");
        return values[0];
    }
    // A new list of the same elements; the elements themselves are shared, not copied.
    template <class T>
    static std::vector<T> DeepCopy(const std::vector<T>& list) {
        return list;
    }
};
