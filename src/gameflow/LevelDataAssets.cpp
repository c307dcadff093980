#include "src/gameflow/LevelDataAssets.h"

#include <memory>

#include "engine/core/Template.h"
#include "engine/store/Assets.h"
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
    if (auto* loaded = Assets::Find<GameLevelData>(name)) return *loaded;
    const std::string file = "gamemodes/leveldata/" + name + ".json";
    const engine::Json doc = Assets::LoadJson(file);
    const auto ctx = JsonRead::Context::Content(file);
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
                throw ContentError(file, "levelTemplate", "no template named \"" + templateName + "\"");
        }
        level = std::move(data);
    } else if (type == "ResourcesGameLevelData") {
        std::string address;
        JsonRead::Field(doc, "address", address, ctx);
        if (address.empty()) throw ContentError(file, "address", "missing");
        level = std::make_unique<ResourcesGameLevelData>(address);
    } else {
        throw ContentError(file, "type", "expected \"TemplateLevelData\" or \"ResourcesGameLevelData\", got \"" + type + "\"");
    }
    level->name = name;
    return Assets::Register<GameLevelData>(name, std::move(level));
}

void LevelDataAssets::InstallResolver() {
    Brio::GameModes::GameModeAssets::SetLevelResolver(
        [](const std::string& name) -> const GameLevelData* { return &Load(name); });
}

}  // namespace Brio::GameLevels
