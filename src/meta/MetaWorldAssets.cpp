/*
 * Reads the meta world's JSON content from the top down: a config names its worlds, a world names
 * its buildings, and each name becomes a pointer by loading that asset in turn. Loading a config
 * therefore loads everything below it. Configs and worlds hold plain pointers and own nothing they
 * point to, so two lists that name the same building share one object.
 */
#include "src/meta/MetaWorldAssets.h"

#include <memory>

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/JsonRead.h"
#include "src/meta/NamedAssets.h"

namespace Brio::MetaWorld {

using engine::Assets;
using engine::JsonRead;

namespace {
constexpr const char* Folder = "meta/world/";

// Reads a list of asset names and checks each entry, so that an empty one is reported by its
// place: {"worlds": ["a", ""]} reports worlds[1].
std::vector<std::string> Names(const engine::Json& document, const char* field, const JsonRead::Context& context) {
    std::vector<std::string> names;
    JsonRead::Field(document, field, names, context);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].empty())
            JsonRead::Report(context, std::string(field) + "[" + std::to_string(i) + "]", "empty name");
    return names;
}
}  // namespace

MetaWorldConfig& MetaWorldAssets::LoadConfig(const std::string& name) {
    return engine::ContentLoader::Load<MetaWorldConfig>(
        name, std::string(Folder) + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            auto config = std::make_unique<MetaWorldConfig>();
            for (const std::string& world : Names(document, "worlds", context))
                config->worlds.push_back(&LoadWorld(world));
            return config;
        });
}

MetaWorld& MetaWorldAssets::LoadWorld(const std::string& name) {
    return engine::ContentLoader::Load<MetaWorld>(
        name, std::string(Folder) + "worlds/" + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            auto world = std::make_unique<MetaWorld>();
            // Only the template's name is taken here; a name that is not registered comes to light
            // when the world is generated.
            world->controller = NamedAssets::TemplateField(document, "controller", context);
            JsonRead::Field(document, "WorldName", world->WorldName, context);
            for (const std::string& building : Names(document, "buildingData", context))
                world->buildingData.push_back(&LoadBuilding(building));
            // The reward draw leaves out the upper bound: 10 and 20 give rewards from 10 to 19.
            JsonRead::Field(document, "minReward", world->minReward, context);
            JsonRead::Field(document, "maxReward", world->maxReward, context);
            return world;
        });
}

MetaWorldBuildingData& MetaWorldAssets::LoadBuilding(const std::string& name) {
    return engine::ContentLoader::Load<MetaWorldBuildingData>(
        name, std::string(Folder) + "buildings/" + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            auto building = std::make_unique<MetaWorldBuildingData>();
            building->buildingTemplate = NamedAssets::TemplateField(document, "template", context);
            JsonRead::Field(document, "cost", building->cost, context);
            building->icon = NamedAssets::SpriteField(document, "icon", context);
            return building;
        });
}

}  // namespace Brio::MetaWorld
