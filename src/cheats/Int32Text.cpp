/*
 * Trims the text, takes off one sign, reads the digits as a 64-bit number and only then checks the
 * 32-bit range.
 */
#include "src/cheats/Int32Text.h"

#include <cctype>
#include <charconv>

namespace Brio::Cheats {

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this test "--5" would read as 5.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    std::int64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end test refuses trailing characters, as in "12a" or "1,000".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The sign is applied in 64 bits because -2147483648 has a magnitude one above INT32_MAX.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace Brio::Cheats
