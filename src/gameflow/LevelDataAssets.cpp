#include "src/gameflow/LevelDataAssets.h"

#include <memory>

#include "engine/core/Template.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "src/gameflow/GameModeAssets.h"
#include "src/gameflow/ResourcesGameLevelData.h"
#include "src/gameflow/TemplateLevelData.h"

namespace Brio::GameLevels {

using engine::Assets;
using engine::ContentError;
using engine::JsonRead;

const GameLevelData& LevelDataAssets::Load(const std::string& name) {
    return engine::ContentLoader::Load<GameLevelData>(
        name, "gamemodes/leveldata/" + name + ".json", [&](const engine::Json& doc, const JsonRead::Context& ctx) {
            std::string type;
            JsonRead::Field(doc, "type", type, ctx);
            std::unique_ptr<GameLevelData> level;
            if (type == "TemplateLevelData") {
                auto data = std::make_unique<TemplateLevelData>();
                std::string templateName;
                JsonRead::Field(doc, "levelTemplate", templateName, ctx);
                if (!templateName.empty()) {
                    data->levelTemplate = engine::Templates::Find(templateName);
                    if (!data->levelTemplate)
                        throw ContentError(ctx.file, "levelTemplate", "no template named \"" + templateName + "\"");
                }
                level = std::move(data);
            } else if (type == "ResourcesGameLevelData") {
                std::string address;
                JsonRead::Field(doc, "address", address, ctx);
                if (address.empty()) throw ContentError(ctx.file, "address", "missing");
                level = std::make_unique<ResourcesGameLevelData>(address);
            } else {
                throw ContentError(
                    ctx.file, "type",
                    "expected \"TemplateLevelData\" or \"ResourcesGameLevelData\", got \"" + type + "\"");
            }
            level->name = name;
            return level;
        });
}

void LevelDataAssets::InstallResolver() {
    Brio::GameModes::GameModeAssets::SetLevelResolver(
        [](const std::string& name) -> const GameLevelData* { return &Load(name); });
}

}  // namespace Brio::GameLevels
