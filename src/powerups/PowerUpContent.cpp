#include "src/powerups/PowerUpContent.h"

#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "src/powerups/PowerUp.h"
#include "src/ui/HapticsSettings.h"

using Brio::Economy::Currency;
using engine::ContentError;
using engine::Json;
using engine::JsonRead;

namespace {

std::string FileOf(const std::string& name) { return "powerups/" + name + ".json"; }

}  // namespace

void PowerUpContent::ApplyButton(PowerUp& powerUp, const std::string& name) {
    const std::string file = FileOf(name);
    Json record = engine::Assets::LoadJson(file);
    auto context = JsonRead::Context::Content(file);
    if (!record.is_object() || !record.contains("currency"))
        throw ContentError(file, "currency", "missing; it selects the power-up");
    auto currency = Brio::Economy::ParseCurrency(record["currency"]);
    if (!currency || (*currency != Currency::Magnets && *currency != Currency::ExtraSlots))
        throw ContentError(file, "currency", "must be \"Magnets\" or \"ExtraSlots\", found " + record["currency"].dump());
    powerUp.currency = *currency;
    if (JsonRead::Field(record, "coinCost", powerUp.coinCost, context) && powerUp.coinCost < 0)
        throw ContentError(file, "coinCost", "must be at least 0, found " + record["coinCost"].dump());
    JsonRead::Field(record, "oneUsePerLevel", powerUp.oneUsePerLevel, context);
    std::string haptic;
    if (JsonRead::Field(record, "hapticsSettings", haptic, context) && !haptic.empty())
        powerUp.hapticsSettings = &Brio::Haptics::HapticsSettings::Load(haptic);
}
