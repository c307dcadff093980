/*
 * Loads the rack's JSON records into config objects and links levels to them by name. ResolveLevel
 * is the entry for a level: it loads the objectives and the item list, and the item list in turn
 * loads each type it names. Required fields and numbers outside their range raise a ContentError
 * with file and field, while other missing fields keep the defaults of the struct. The configs are
 * linked by plain pointers, so the loaded objects have to stay alive as long as a level refers to
 * them.
 */
#include "src/rack/RackContent.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/rack/ItemsConfig.h"
#include "src/rack/MatchConfig.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesConfig.h"

using engine::Assets;
using engine::ContentError;
using engine::Json;
using engine::JsonRead;

namespace {

// Folder "types" and name "apple" give "rack/types/apple.json".
std::string FileOf(const std::string& folder, const std::string& name) {
    return "rack/" + folder + "/" + name + ".json";
}

// Weights and caps are counts or shares: negative or non-finite values would bend the spawn pies.
void ReadNonNegative(const Json& record, const char* field, float& out, const JsonRead::Context& context) {
    // A missing field is allowed and leaves the default in place, which is 0 for all the fields
    // read this way.
    if (!JsonRead::Field(record, field, out, context)) return;
    // The finite test is needed beside the comparison because NaN < 0 is false. The bad value is
    // already in `out` here, but the throw abandons the half-built config with it.
    if (!std::isfinite(out) || out < 0)
        throw ContentError(context.file, field, "must be a number of at least 0, found " + record[field].dump());
}

}  // namespace

MatchType& RackContent::LoadType(const std::string& name) {
    return engine::ContentLoader::Load<MatchType>(
        name, FileOf("types", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            auto type = std::make_unique<MatchType>();
            type->name = name;
            // The id has no usable default: every type without one would keep -1, and SameType
            // would then treat them all as the same item.
            if (!JsonRead::Field(record, "id", type->id, context))
                throw ContentError(context.file, "id", "missing; items are told apart by their type id");
            std::string templateName;
            JsonRead::Field(record, "typeTemplate", templateName, context);
            type->typeTemplate = engine::TemplateRef(templateName);
            std::string spriteName;
            // The sprite is optional. Without a name typeSprite stays null.
            if (JsonRead::Field(record, "typeSprite", spriteName, context) && !spriteName.empty())
                type->typeSprite = Assets::Find<engine::Sprite>(spriteName);
            return type;
        });
}

ItemsConfig& RackContent::LoadItems(const std::string& name) {
    return engine::ContentLoader::Load<ItemsConfig>(
        name, FileOf("items", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            std::vector<std::string> types;
            // The field has to be present, but an empty list passes; ObjectivesManager then has no
            // type to draw and returns null for match items.
            if (!JsonRead::Field(record, "types", types, context))
                throw ContentError(context.file, "types", "missing; a level must list its item types");
            auto items = std::make_unique<ItemsConfig>();
            items->name = name;
            for (std::size_t i = 0; i < types.size(); ++i) {
                MatchType& type = LoadType(types[i]);
                // Types keep the order of the file, and that order counts: adaptive difficulty
                // removes from the end, and the cell codes of a level index into it. The list
                // stores addresses, so it relies on the loader keeping each MatchType where it is.
                items->types.push_back(&type);
            }
            return items;
        });
}

ObjectivesConfig& RackContent::LoadObjectives(const std::string& name) {
    return engine::ContentLoader::Load<ObjectivesConfig>(
        name, FileOf("objectives", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            auto config = std::make_unique<ObjectivesConfig>();
            config->name = name;
            // The goal is compared for equality with a count of merges, so it must be a whole number
            // that a count can reach.
            if (!JsonRead::Field(record, "totalMatchesNeeded", config->totalMatchesNeeded, context))
                throw ContentError(context.file, "totalMatchesNeeded", "missing; a level needs a goal");
            // Rejects 0, 12.5, NaN and anything above a million. In that range a float holds every
            // whole number exactly, so adding 1 per merge arrives at the goal without rounding.
            if (!std::isfinite(config->totalMatchesNeeded) || config->totalMatchesNeeded < 1 ||
                config->totalMatchesNeeded != std::floor(config->totalMatchesNeeded) ||
                config->totalMatchesNeeded > 1e6f)
                throw ContentError(
                    context.file, "totalMatchesNeeded",
                    "must be a whole number from 1 to 1000000, found " + record["totalMatchesNeeded"].dump());
            ReadNonNegative(record, "timerMaxDuration", config->timerMaxDuration, context);
            // If this and the other weights are all left out, the pies have size 0 and every draw
            // falls back to a random match item.
            ReadNonNegative(record, "nothingSpawnChance", config->nothingSpawnChance, context);
            ReadNonNegative(record, "logSpawnRate", config->logSpawnRate, context);
            ReadNonNegative(record, "stoneSpawnRate", config->stoneSpawnRate, context);
            ReadNonNegative(record, "turtleSpawnRate", config->turtleSpawnRate, context);
            ReadNonNegative(record, "livesSpawnChance", config->livesSpawnChance, context);
            ReadNonNegative(record, "starSpawnChance", config->starSpawnChance, context);
            ReadNonNegative(record, "coinSpawnChance", config->coinSpawnChance, context);
            // A cap left out stays 0, which means none of that item is placed, however large its
            // spawn chance.
            ReadNonNegative(record, "livesMax", config->livesMax, context);
            ReadNonNegative(record, "starMax", config->starMax, context);
            ReadNonNegative(record, "coinsMax", config->coinsMax, context);
            return config;
        });
}

MatchConfig& RackContent::LoadMatchConfig(const std::string& name) {
    return engine::ContentLoader::Load<MatchConfig>(
        name, FileOf("match", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            auto config = std::make_unique<MatchConfig>();
            config->name = name;
            // A file without maxSlots keeps 7. The range test below runs on the final value,
            // whether it was read or is the default.
            JsonRead::Field(record, "maxSlots", config->maxSlots, context);
            if (config->maxSlots < 1 || config->maxSlots > 64)
                throw ContentError(context.file, "maxSlots",
                                   "must be from 1 to 64, found " + std::to_string(config->maxSlots));
            JsonRead::Field(record, "mergeNumber", config->mergeNumber, context);
            std::string slotTemplate;
            JsonRead::Field(record, "emptySlotTemplate", slotTemplate, context);
            config->emptySlotTemplate = engine::TemplateRef(slotTemplate);
            JsonRead::Field(record, "moveToSlotTime", config->moveToSlotTime, context);
            return config;
        });
}

// Fills in only pointers that are still null, so a config set beforehand is kept and a repeated
// call loads nothing again. This lets ObjectivesManager resolve a level that ResolveAllLevels has
// already handled.
void RackContent::ResolveLevel(LevelConfig& level) {
    if (!level.objectivesConfig && !level.objectivesConfigName.empty())
        level.objectivesConfig = &LoadObjectives(level.objectivesConfigName);
    if (!level.itemsConfig && !level.itemsConfigName.empty()) level.itemsConfig = &LoadItems(level.itemsConfigName);
}

// Resolves the whole list in one go, so the later call per level finds its pointers set. Null
// entries are skipped here; ObjectivesManager reports one when that level is started.
void RackContent::ResolveAllLevels(AllLevelsConfig& levels) {
    for (LevelConfig* level : levels.levels)
        if (level) ResolveLevel(*level);
}
