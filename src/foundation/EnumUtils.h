#pragma once
#include <array>

#include "engine/core/Random.h"

// The defined values of an enumeration, in declaration order; specialise per enumeration:
//   template <> struct EnumValues<Difficulty> { static constexpr std::array values{...}; };
template <class T>
struct EnumValues;

class EnumUtils {
public:
    template <class T>
    static T RandomEnumValue() {
        const auto& values = EnumValues<T>::values;
        return values.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size()))));
    }
};
