/*
 * Converts currencies to and from their text and integer forms. All three lookups walk the same
 * table, so a currency left out of it prints as a bare number and is refused by both parsing and
 * the defined check.
 */
#include "src/economy/Currency.h"

#include <array>
#include <utility>

namespace Brio::Economy {
namespace {
constexpr std::array<std::pair<Currency, std::string_view>, 7> Names{{
    {Currency::Coins, "Coins"},
    {Currency::Lives, "Lives"},
    {Currency::Shield, "Shield"},
    {Currency::Spin, "Spin"},
    {Currency::MetaKiteCoins, "MetaKiteCoins"},
    {Currency::Magnets, "Magnets"},
    {Currency::ExtraSlots, "ExtraSlots"},
}};
}  // namespace

std::string CurrencyName(Currency currency) {
    for (auto& [value, name] : Names)
        if (value == currency) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(currency));
}

bool IsDefinedCurrency(std::int32_t value) {
    for (auto& entry : Names)
        if (static_cast<std::int32_t>(entry.first) == value) return true;
    return false;
}

std::optional<Currency> ParseCurrency(const engine::Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (auto& [currency, name] : Names)
            if (name == text) return currency;
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        // The range test runs on the 64-bit value before it is narrowed; otherwise 4294967297
        // would wrap to 1 and pass as Coins.
        if (n >= INT32_MIN && n <= INT32_MAX && IsDefinedCurrency(static_cast<std::int32_t>(n)))
            return static_cast<Currency>(n);
    }
    return std::nullopt;
}

}  // namespace Brio::Economy
