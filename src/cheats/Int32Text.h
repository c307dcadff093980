#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Brio::Cheats {

// A typed number as a 32-bit integer: surrounding white space and one leading sign are allowed,
// group separators are not; anything else, or a value out of range, reads as nothing.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace Brio::Cheats
