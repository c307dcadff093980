#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// One argument of a composite format.
class FormatArg {
public:
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<long long>(v);
        else
            value = static_cast<unsigned long long>(v);
    }
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    FormatArg(T v) : value(static_cast<long long>(v)) {}
    FormatArg(bool v) : value(v) {}
    FormatArg(float v) : value(v) {}
    FormatArg(double v) : value(v) {}
    FormatArg(const char* v) : value(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value(std::move(v)) {}
    FormatArg(std::string_view v) : value(std::string(v)) {}

    // Text of the value under a format specifier ("", "00", "N0", "F2", "D3", "0.0", "#,##0", "P0").
    std::string ToString(std::string_view pattern) const;

private:
    std::variant<long long, unsigned long long, double, float, bool, std::string> value;
};

// Composite formatting with one fixed culture (group ",", decimal "."): "{0}", "{1:00}",
// "{0,5}" alignment, "{{" and "}}" escapes. A bad item or missing argument throws std::invalid_argument.
std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view format, A&&... args) {
    return FormatList(format, std::vector<FormatArg>{FormatArg(std::forward<A>(args))...});
}

// Shortest text that reads back as the same value ("0.1", "1.5", "3").
std::string ToText(float v);
std::string ToText(double v);

}  // namespace engine
