#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"

// Thrown when a generic tween value is not of the exact type its kind needs.
class InvalidCastException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Strict conversions for the generic tween operations: the value passes when its type is exactly
// the one asked for; there is no numeric conversion (an int does not become a float).
class TypeConversion {
public:
    template <class T>
    static engine::Color Color(const T& variable) {
        return As<engine::Color>(variable, "a colour");
    }
    template <class T>
    static engine::Vector3 Vector3(const T& variable) {
        return As<engine::Vector3>(variable, "a 3-vector");
    }
    template <class T>
    static float Float(const T& variable) {
        return As<float>(variable, "a float");
    }
    template <class T>
    static int Int(const T& variable) {
        return As<int>(variable, "a 32-bit integer");
    }

private:
    template <class Want, class T>
    static Want As(const T& variable, const char* wanted) {
        if constexpr (std::is_same_v<std::decay_t<T>, Want>)
            return variable;
        else
            throw InvalidCastException(std::string("Invalid cast: the tween value is not ") + wanted);
    }
};
