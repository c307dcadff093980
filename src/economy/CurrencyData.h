#pragma once
#include <cstdint>
#include <string>

#include "engine/store/JsonFile.h"
#include "src/economy/Currency.h"

namespace Brio::Economy {

// The saved balance of one currency: {"_currency": <flag value>, "_amount": <balance>}.
struct CurrencyData {
    Currency _currency = Currency::Coins;
    std::int32_t _amount = 0;  // may go below zero

    engine::Json ToJson() const;
    std::string ToText() const;
};

}  // namespace Brio::Economy
