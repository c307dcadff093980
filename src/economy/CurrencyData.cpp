/*
 * Turns a balance into its saved record; the two keys must stay the ones
 * CurrencyManager::LoadRecord reads back.
 */
#include "src/economy/CurrencyData.h"

namespace Brio::Economy {

engine::Json CurrencyData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["_currency"] = static_cast<std::int32_t>(_currency);
    json["_amount"] = _amount;
    return json;
}

std::string CurrencyData::ToText() const { return engine::JsonFile::Dump(ToJson(), -1); }

}  // namespace Brio::Economy
