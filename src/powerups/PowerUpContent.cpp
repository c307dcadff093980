/*
 * Fills a power-up button from its JSON record, throwing ContentError that names the file and
 * field when a value cannot be used.
 */
#include "src/powerups/PowerUpContent.h"

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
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

// Call it before the button's Start, which uses currency for the level lock and coinCost for the
// price texts. Values are written as they are read, so a throw can leave the button partly filled.
void PowerUpContent::ApplyButton(PowerUp& powerUp, const std::string& name) {
    engine::ContentLoader::Read(FileOf(name), [&](const Json& record, const JsonRead::Context& context) {
        if (!record.is_object() || !record.contains("currency"))
            throw ContentError(context.file, "currency", "missing; it selects the power-up");
        auto currency = Brio::Economy::ParseCurrency(record["currency"]);
        // CallPowerUp handles just these two currencies; with another one a tap would do nothing.
        if (!currency || (*currency != Currency::Magnets && *currency != Currency::ExtraSlots))
            throw ContentError(context.file, "currency",
                               "must be \"Magnets\" or \"ExtraSlots\", found " + record["currency"].dump());
        powerUp.currency = *currency;
        // An absent cost keeps the button's present value; 0 is accepted.
        if (JsonRead::Field(record, "coinCost", powerUp.coinCost, context) && powerUp.coinCost < 0)
            throw ContentError(context.file, "coinCost", "must be at least 0, found " + record["coinCost"].dump());
        JsonRead::Field(record, "oneUsePerLevel", powerUp.oneUsePerLevel, context);
        std::string haptic;
        // An absent or empty name leaves the pointer as it was, and PowerUp skips the haptic while
        // it is null.
        if (JsonRead::Field(record, "hapticsSettings", haptic, context) && !haptic.empty())
            powerUp.hapticsSettings = &Brio::Haptics::HapticsSettings::Load(haptic);
    });
}
