/*
 * Builds a LivesConfig from its JSON record. Load goes through the content loader, whose callback
 * hands the record to FromJson and then adds the name, which is not part of the record.
 */
#include "src/player/LivesConfig.h"

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"

using engine::JsonRead;

namespace {

// Writes out only when the field was read; otherwise the reference stays as it was, which is empty
// for a new config.
void ReadTemplate(const engine::Json& record, const char* field, engine::TemplateRef& out,
                  const JsonRead::Context& context) {
    std::string templateName;
    if (JsonRead::Field(record, field, templateName, context)) out = engine::TemplateRef(templateName);
}

}  // namespace

std::unique_ptr<LivesConfig> LivesConfig::FromJson(const engine::Json& record, const std::string& file) {
    const auto context = JsonRead::Context::Content(file);
    auto config = std::make_unique<LivesConfig>();
    JsonRead::Field(record, "maxLives", config->maxLives, context);
    // Zero passes this check, and LivesManager then starts the level with no lives.
    if (config->maxLives < 0) throw engine::ContentError(file, "maxLives", "must not be negative");
    ReadTemplate(record, "lifeColletableTemplate", config->lifeColletableTemplate, context);
    ReadTemplate(record, "coinCollectibleTemplate", config->coinCollectibleTemplate, context);
    ReadTemplate(record, "starCollectibleTemplate", config->starCollectibleTemplate, context);
    ReadTemplate(record, "timerCollectibleTemplate", config->timerCollectibleTemplate, context);
    return config;
}

const LivesConfig& LivesConfig::Load(const std::string& name) {
    // The name "Easy" is looked up as "player/Easy.json".
    return engine::ContentLoader::Load<LivesConfig>(name, "player/" + name + ".json",
                                                    [&](const engine::Json& record, const JsonRead::Context& context) {
                                                        auto config = FromJson(record, context.file);
                                                        config->name = name;
                                                        return config;
                                                    });
}
