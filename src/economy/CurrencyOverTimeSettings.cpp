/*
 * Turns one refill's content document into checked settings. The asset name is tested before a
 * field is read, then the currency must parse, and last the hours and minutes are judged together
 * as one period. The caller owns the returned object.
 */
#include "src/economy/CurrencyOverTimeSettings.h"

#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"

namespace Brio::Economy {

std::unique_ptr<CurrencyOverTimeSettings> CurrencyOverTimeSettings::FromJson(const engine::Json& document,
                                                                            const std::string& name,
                                                                            const std::string& file) {
    using engine::JsonRead;
    auto context = JsonRead::Context::Content(file);
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        throw engine::ContentError(file, "", "the asset name \"" + name + "\" cannot name a save file");
    // The name goes through the same parser as the CurrencyToGive field, wrapped as JSON because
    // that is what the parser takes.
    if (ParseCurrency(engine::Json(name)))
        throw engine::ContentError(file, "", "the asset name \"" + name +
                                                 "\" is a currency's name; its save file would replace the balance");
    auto settings = std::make_unique<CurrencyOverTimeSettings>();
    settings->name = name;
    engine::Json currency;
    if (!JsonRead::Field(document, "CurrencyToGive", currency, context))
        JsonRead::Report(context, "CurrencyToGive", "missing");
    auto parsed = ParseCurrency(currency);
    // The dereference below relies on Report throwing.
    if (!parsed) JsonRead::Report(context, "CurrencyToGive", "not a currency: " + currency.dump());
    settings->CurrencyToGive = *parsed;
    JsonRead::Field(document, "Amount", settings->Amount, context);
    JsonRead::Field(document, "HoursToReset", settings->HoursToReset, context);
    JsonRead::Field(document, "MinutesToReset", settings->MinutesToReset, context);
    // Only the sum is tested: 0 h with 30 min gives 1800 s and passes, while 0 h with 0 min gives
    // 0 and is refused.
    if (settings->PeriodSeconds() <= 0)
        JsonRead::Report(context, "MinutesToReset", "the period (HoursToReset h + MinutesToReset min) must be positive");
    // Due moments are now + period on a clock of 64-bit nanoseconds, which ends in 2262.
    constexpr std::int64_t MaxPeriodSeconds = 100LL * 365 * 24 * 3600;
    // The limit is 3,153,600,000 s, more than a signed 32-bit number holds, so both sides stay
    // 64-bit.
    if (settings->PeriodSeconds() > MaxPeriodSeconds)
        JsonRead::Report(context, "MinutesToReset",
                         "the period (HoursToReset h + MinutesToReset min) must be at most 100 years");
    return settings;
}

}  // namespace Brio::Economy
