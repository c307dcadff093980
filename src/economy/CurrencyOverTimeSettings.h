#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/store/JsonFile.h"
#include "src/economy/Currency.h"

namespace Brio::Economy {

// A refill: `Amount` of `CurrencyToGive` every `HoursToReset` h + `MinutesToReset` min.
// `name` is the asset's name and names its save file in the Economy folder.
struct CurrencyOverTimeSettings {
    std::string name;
    Currency CurrencyToGive = Currency::Coins;
    std::int32_t Amount = 0;
    std::int32_t HoursToReset = 0;
    std::int32_t MinutesToReset = 0;

    // The period in seconds.
    std::int64_t PeriodSeconds() const {
        return static_cast<std::int64_t>(HoursToReset) * 3600 + static_cast<std::int64_t>(MinutesToReset) * 60;
    }

    // From a content file named after the asset. Throws engine::ContentError naming the file and
    // the field for a malformed file, a period that is not positive, or a name that would not
    // make a save file of its own (a path, or a currency's name).
    static std::unique_ptr<CurrencyOverTimeSettings> FromJson(const engine::Json& document, const std::string& name,
                                                              const std::string& file);
};

}  // namespace Brio::Economy
