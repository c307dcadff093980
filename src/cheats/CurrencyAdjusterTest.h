#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Demo-scene buttons that add or spend coins.
class CurrencyAdjusterTest : public engine::Component {
public:
    std::int32_t amount = 0;

    void AddCurrency();
    void RemoveCurrency();
};
