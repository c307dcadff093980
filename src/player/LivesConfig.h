#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Template;
}

// Lives at level start and the collectible templates the lanes hand out.
struct LivesConfig {
    std::string name;
    std::int32_t maxLives = 3;
    const engine::Template* lifeColletableTemplate = nullptr;
    const engine::Template* coinCollectibleTemplate = nullptr;
    const engine::Template* starCollectibleTemplate = nullptr;
    const engine::Template* timerCollectibleTemplate = nullptr;
};
