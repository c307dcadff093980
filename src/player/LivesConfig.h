#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "engine/store/JsonFile.h"

// Lives at level start and the collectible templates the lanes hand out.
struct LivesConfig {
    std::string name;
    std::int32_t maxLives = 3;
    engine::TemplateRef lifeColletableTemplate;
    engine::TemplateRef coinCollectibleTemplate;
    engine::TemplateRef starCollectibleTemplate;
    engine::TemplateRef timerCollectibleTemplate;

    // {"maxLives": 3, "lifeColletableTemplate": "Heart", ...}; a malformed file throws
    // engine::ContentError naming the file and the field.
    static std::unique_ptr<LivesConfig> FromJson(const engine::Json& record, const std::string& file);
    // content/player/<name>.json, read once.
    static const LivesConfig& Load(const std::string& name);
};
