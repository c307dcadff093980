#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/JsonFile.h"

namespace Brio::Economy {

// One value per balance; the values are single bits, but no operation combines them.
enum class Currency : std::int32_t {
    Coins = 1,
    Lives = 2,
    Shield = 4,
    Spin = 8,
    MetaKiteCoins = 16,
    Magnets = 32,
    ExtraSlots = 64,
};

// The member name ("Coins", "Spin"): the file name of the balance and what log lines print.
// A value that names no member prints as its number.
std::string CurrencyName(Currency currency);
// A member name or its integer value; nothing for anything else.
std::optional<Currency> ParseCurrency(const engine::Json& value);
bool IsDefinedCurrency(std::int32_t value);

}  // namespace Brio::Economy
