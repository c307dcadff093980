#include "src/foundation/StringFormatExtensions.h"

#include <cstdint>

#include "engine/core/Culture.h"

namespace {

// value / 10^scale shown with up to `decimals` digits after the point, rounded half away from
// zero, trailing zeros and a bare point dropped (the "#" digits of a custom format). value >= 0.
std::string Scaled(std::int64_t value, int scale, int decimals) {
    std::int64_t unit = 1;
    for (int i = 0; i < scale - decimals; ++i) unit *= 10;
    std::int64_t shown = (value + unit / 2) / unit;  // in 10^-decimals steps
    std::int64_t pow = 1;
    for (int i = 0; i < decimals; ++i) pow *= 10;
    std::int64_t whole = shown / pow;
    std::int64_t frac = shown % pow;
    std::string text = whole == 0 ? std::string() : std::to_string(whole);
    if (frac != 0) {
        std::string f = std::to_string(frac);
        f.insert(0, static_cast<std::size_t>(decimals) - f.size(), '0');
        while (!f.empty() && f.back() == '0') f.pop_back();
        text += engine::Culture::DecimalSeparator + f;
    }
    return text;
}

}  // namespace

std::string StringFormatExtensions::BigValuesRounding(int number) {
    const std::int64_t n = number;
    if (n < 1000) return std::to_string(n);
    if (n < 10000) return engine::Culture::GroupDigits(std::to_string(n));
    // The offset of half a display unit turns the formatter's rounding into truncation.
    if (n < 100000) return Scaled(n - 50, 3, 1) + "K";
    if (n < 1000000) return Scaled(n - 500, 3, 0) + "K";
    if (n < 10000000) return Scaled(n - 5000, 6, 2) + "M";
    if (n < 100000000) return Scaled(n - 50000, 6, 1) + "M";
    if (n < 1000000000) return Scaled(n - 500000, 6, 0) + "M";
    return Scaled(n - 5000000, 9, 2) + "B";
}
