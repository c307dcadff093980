#include "src/powerups/PowerUpContent.h"

#include <cmath>

#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "engine/tweening/Ease.h"
#include "src/powerups/PowerUp.h"
#include "src/rack/Match3Manager.h"
#include "src/ui/HapticsSettings.h"

using Brio::Economy::Currency;
using engine::ContentError;
using engine::Json;
using engine::JsonRead;

namespace {

std::string FileOf(const std::string& name) { return "powerups/" + name + ".json"; }

// A duration in seconds: waits and tweens need a finite time of at least 0.
void ReadSeconds(const Json& record, const char* field, float& out, const JsonRead::Context& context) {
    if (!JsonRead::Field(record, field, out, context)) return;
    if (!std::isfinite(out) || out < 0)
        throw ContentError(context.file, field, "must be a number of seconds of at least 0, found " + record[field].dump());
}

void ReadEase(const Json& record, const char* field, engine::Ease& out, const JsonRead::Context& context) {
    std::string name;
    if (!JsonRead::Field(record, field, name, context)) return;
    if (!engine::TryParseEase(name, out)) throw ContentError(context.file, field, "is not an ease: \"" + name + "\"");
}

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

void PowerUpContent::ApplyMagnetTimings(Match3Manager& rack, const std::string& name) {
    const std::string file = FileOf(name);
    Json record = engine::Assets::LoadJson(file);
    auto context = JsonRead::Context::Content(file);
    ReadSeconds(record, "magnetMoveToSlotTime", rack.magnetMoveToSlotTime, context);
    ReadEase(record, "magnetMoveToSlotEase", rack.magnetMoveToSlotEase, context);
    ReadSeconds(record, "magnetMergeJoinTime", rack.magnetMergeJoinTime, context);
    ReadEase(record, "magnetJoinEase", rack.magnetJoinEase, context);
}
