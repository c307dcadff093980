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
    if (ParseCurrency(engine::Json(name)))
        throw engine::ContentError(file, "", "the asset name \"" + name +
                                                 "\" is a currency's name; its save file would replace the balance");
    auto settings = std::make_unique<CurrencyOverTimeSettings>();
    settings->name = name;
    engine::Json currency;
    if (!JsonRead::Field(document, "CurrencyToGive", currency, context))
        JsonRead::Report(context, "CurrencyToGive", "missing");
    auto parsed = ParseCurrency(currency);
    if (!parsed) JsonRead::Report(context, "CurrencyToGive", "not a currency: " + currency.dump());
    settings->CurrencyToGive = *parsed;
    JsonRead::Field(document, "Amount", settings->Amount, context);
    JsonRead::Field(document, "HoursToReset", settings->HoursToReset, context);
    JsonRead::Field(document, "MinutesToReset", settings->MinutesToReset, context);
    if (settings->PeriodSeconds() <= 0)
        JsonRead::Report(context, "MinutesToReset", "the period (HoursToReset h + MinutesToReset min) must be positive");
    return settings;
}

}  // namespace Brio::Economy
