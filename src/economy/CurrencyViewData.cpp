/*
 * Builds the list that pairs currencies with icons and searches it from the front. An entry must
 * name a known currency, but its icon may be absent or empty, which leaves a null icon. Sprites
 * belong to the asset store, and the views only point at them.
 */
#include "src/economy/CurrencyViewData.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/store/Assets.h"
#include "engine/store/JsonRead.h"
#include "src/foundation/DebugsController.h"

namespace Brio::Economy {

CurrencyView* CurrencyViewData::GetViewByCurrency(Currency type) {
    // The result points into the vector, so adding or removing entries can leave a kept pointer
    // dangling. When a currency is listed twice, the earlier entry hides the later one.
    for (auto& view : currencyViews)
        if (view.currency == type) return &view;
    // Send drops this line outside debug builds, so callers must test for null and not count on
    // the log.
    DebugsController::Send(engine::Format("Failed to get CurrencyView with type {0}. Check this SO and make sure it "
                                          "exists in the list.",
                                          CurrencyName(type)),
                           DebugsController::DebugType::Normal);
    return nullptr;
}

std::unique_ptr<CurrencyViewData> CurrencyViewData::FromJson(const engine::Json& document, const std::string& file) {
    using engine::JsonRead;
    auto context = JsonRead::Context::Content(file);
    auto data = std::make_unique<CurrencyViewData>();
    // Starting from an empty array lets a document without the field pass the array test and give
    // an empty list.
    engine::Json list = engine::Json::array();
    JsonRead::Field(document, "currencyViews", list, context);
    if (!list.is_array()) JsonRead::Report(context, "currencyViews", "expected a list (array)");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index becomes part of the reported field path, so a fault in the third entry is
        // reported under currencyViews[2].
        auto entryContext = context.Child("currencyViews[" + std::to_string(i) + "]");
        engine::Json currency;
        JsonRead::Field(list[i], "currency", currency, entryContext);
        auto parsed = ParseCurrency(currency);
        if (!parsed) JsonRead::Report(entryContext, "currency", "not a currency: " + currency.dump());
        CurrencyView view{*parsed, nullptr};
        std::string icon;
        if (JsonRead::Field(list[i], "icon", icon, entryContext) && !icon.empty()) {
            // A sprite is one shared asset: the first mention registers it.
            view.icon = engine::Assets::Find<engine::Sprite>(icon);
            if (!view.icon) view.icon = &engine::Assets::Register(icon, std::make_unique<engine::Sprite>(icon));
        }
        data->currencyViews.push_back(view);
    }
    return data;
}

}  // namespace Brio::Economy
