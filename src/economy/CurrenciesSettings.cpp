/*
 * Builds the currency settings from a JSON document and finds the entry of a given currency.
 * FromJson reads the list item by item, giving each its own context so that a report can name the
 * place, such as currencySettings[2]. Entries keep the order of the document.
 */
#include "src/economy/CurrenciesSettings.h"

#include "engine/core/Format.h"
#include "engine/store/JsonRead.h"
#include "src/foundation/DebugsController.h"

namespace Brio::Economy {

using DebugsController::DebugType;

CurrencySettings* CurrenciesSettings::GetCorrectSettingsFromCurrency(Currency currency) {
    // The first match wins when a currency is listed twice. The pointer leads into the vector
    // itself, so adding entries later can leave it dangling.
    for (auto& entry : currencySettings)
        if (entry.currency == currency) return &entry;
    DebugsController::Send(engine::Format("Failed to get CurrencySettings with currency {0}. Make sure it exists in the "
                                          "list. Returning null which may cause issues",
                                          CurrencyName(currency)),
                           DebugType::Warning);
    return nullptr;
}

std::unique_ptr<CurrenciesSettings> CurrenciesSettings::FromJson(const engine::Json& document, const std::string& file) {
    using engine::JsonRead;
    auto context = JsonRead::Context::Content(file);
    auto settings = std::make_unique<CurrenciesSettings>();
    // Starts as an empty array rather than null, so that a document without the field can pass the
    // array test below.
    engine::Json list = engine::Json::array();
    JsonRead::Field(document, "currencySettings", list, context);
    if (!list.is_array()) JsonRead::Report(context, "currencySettings", "expected a list (array)");
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto entryContext = context.Child("currencySettings[" + std::to_string(i) + "]");
        const engine::Json& item = list[i];
        CurrencySettings entry;
        engine::Json currency;
        if (!JsonRead::Field(item, "currency", currency, entryContext))
            JsonRead::Report(entryContext, "currency", "missing");
        auto parsed = ParseCurrency(currency);
        // The next step dereferences parsed, so the code relies on Report not returning here.
        if (!parsed) JsonRead::Report(entryContext, "currency", "not a currency: " + currency.dump());
        entry.currency = *parsed;
        // The results of these reads are ignored, unlike that of the currency: a missing amount or
        // limit is not reported here.
        JsonRead::Field(item, "startingAmount", entry.startingAmount, entryContext);
        JsonRead::Field(item, "hasMax", entry.hasMax, entryContext);
        JsonRead::Field(item, "maxAmountAllowed", entry.maxAmountAllowed, entryContext);
        settings->currencySettings.push_back(entry);
    }
    return settings;
}

}  // namespace Brio::Economy
