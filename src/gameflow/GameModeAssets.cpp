#include "src/gameflow/GameModeAssets.h"

#include <map>
#include <vector>

#include "engine/core/Template.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "src/foundation/SceneData.h"
#include "src/ui/WindowSettings.h"

namespace Brio::GameModes {

using engine::Assets;
using engine::ContentError;
using engine::Json;
using engine::JsonRead;

namespace {

std::map<std::string, GameModeAssets::SettingsReader>& Readers() {
    static std::map<std::string, GameModeAssets::SettingsReader> readers = {
        {"WindowSettings", [](const Json& doc, const std::string& file) -> std::unique_ptr<Brio::Settings::SettingsSO> {
             return Brio::UI::Windows::WindowSettings::FromJson(doc, file);
         }}};
    return readers;
}

GameModeAssets::LevelResolver& Resolver() {
    static GameModeAssets::LevelResolver resolver;
    return resolver;
}

const engine::Template* TemplateNamed(const std::string& name, const std::string& file, const std::string& field) {
    if (name.empty()) return nullptr;
    const engine::Template* t = engine::Templates::Find(name);
    if (!t) throw ContentError(file, field, "no template named \"" + name + "\"");
    return t;
}

std::string Required(const Json& doc, const char* field, const JsonRead::Context& ctx) {
    std::string value;
    if (!JsonRead::Field(doc, field, value, ctx) || value.empty())
        throw ContentError(ctx.file, ctx.FieldPath(field), "missing");
    return value;
}

}  // namespace

void GameModeAssets::RegisterSettingsType(const std::string& type, SettingsReader reader) {
    Readers()[type] = std::move(reader);
}

void GameModeAssets::SetLevelResolver(LevelResolver resolver) { Resolver() = std::move(resolver); }

GameMode& GameModeAssets::LoadGameMode(const std::string& name) {
    return engine::ContentLoader::Load<GameMode>(
        name, "gamemodes/" + name + ".json", [&](const engine::Json& doc, const JsonRead::Context& ctx) {
            auto mode = std::make_unique<GameMode>();
            mode->name = name;

            const std::string scene = Required(doc, "sceneToLoad", ctx);
            auto* sceneData = Assets::Find<Brio::SceneManagement::SceneData>(scene);
            if (!sceneData) {
                auto fresh = std::make_unique<Brio::SceneManagement::SceneData>();
                fresh->name = fresh->Name = scene;
                sceneData = &Assets::Register(scene, std::move(fresh));
            }
            mode->sceneToLoad = sceneData;
            mode->levelsContainer = &LoadLevelsContainer(Required(doc, "levelsContainer", ctx));
            std::string levelManager;
            JsonRead::Field(doc, "levelManager", levelManager, ctx);
            mode->levelManager = TemplateNamed(levelManager, ctx.file, "levelManager");
            mode->globalSettings = &LoadSettingsContainer(Required(doc, "globalSettings", ctx));
            std::vector<std::string> elements;
            JsonRead::Field(doc, "additionalElements", elements, ctx);
            for (std::size_t i = 0; i < elements.size(); ++i)
                mode->additionalElements.push_back(
                    TemplateNamed(elements[i], ctx.file, "additionalElements[" + std::to_string(i) + "]"));
            return mode;
        });
}

GameModeLevelsContainer& GameModeAssets::LoadLevelsContainer(const std::string& name) {
    return engine::ContentLoader::Load<GameModeLevelsContainer>(
        name, "gamemodes/levels/" + name + ".json", [&](const engine::Json& doc, const JsonRead::Context& ctx) {
            auto container = std::make_unique<GameModeLevelsContainer>();
            container->name = name;
            JsonRead::Field(doc, "restartOnLevel", container->restartOnLevel, ctx);
            std::vector<std::string> levels;
            JsonRead::Field(doc, "gameLevels", levels, ctx);
            for (const std::string& level : levels)
                container->gameLevels.push_back(Resolver() ? Resolver()(level) : nullptr);
            // The advance wraps to restartOnLevel, so it must name a level of the list.
            if (!levels.empty() &&
                (container->restartOnLevel < 0 || container->restartOnLevel >= static_cast<int>(levels.size())))
                throw ContentError(ctx.file, "restartOnLevel",
                                   "must be a level index between 0 and " + std::to_string(levels.size() - 1));
            return container;
        });
}

Brio::Settings::SettingsContainer& GameModeAssets::LoadSettingsContainer(const std::string& name) {
    return engine::ContentLoader::Load<Brio::Settings::SettingsContainer>(
        name, "settings/" + name + ".json", [&](const engine::Json& doc, const JsonRead::Context& context) {
            auto container = std::make_unique<Brio::Settings::SettingsContainer>();
            auto it = doc.is_object() ? doc.find("AllSettings") : doc.end();
            if (it != doc.end()) {
                if (!it->is_array()) throw ContentError(context.file, "AllSettings", "expected a list (array)");
                for (std::size_t i = 0; i < it->size(); ++i) {
                    const auto ctx = context.Child("AllSettings[" + std::to_string(i) + "]");
                    const Json& entry = (*it)[i];
                    container->AllSettings.push_back(
                        &LoadSettings(Required(entry, "type", ctx), Required(entry, "name", ctx)));
                }
            }
            return container;
        });
}

Brio::Settings::SettingsSO& GameModeAssets::LoadSettings(const std::string& type, const std::string& name) {
    const std::string file = "settings/" + name + ".json";
    auto reader = Readers().find(type);
    if (reader == Readers().end()) {
        if (auto* loaded = Assets::Find<Brio::Settings::SettingsSO>(name)) return *loaded;
        throw ContentError(file, "type", "unknown settings type \"" + type + "\"");
    }
    return engine::ContentLoader::Load<Brio::Settings::SettingsSO>(
        name, file, [&](const engine::Json& record, const JsonRead::Context& context) {
            std::unique_ptr<Brio::Settings::SettingsSO> settings = reader->second(record, context.file);
            if (!settings) throw ContentError(context.file, "", "could not be read as " + type);
            return settings;
        });
}

}  // namespace Brio::GameModes
