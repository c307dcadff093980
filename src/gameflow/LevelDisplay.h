#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Brio::GameLevels {

// The level-number label: the shown level number, offset, in a format text.
class LevelDisplay : public engine::Component {
public:
    std::string textWrappper = "Level {0}";
    std::int32_t offset = 0;
    engine::Ref<engine::Text> text;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Brio::GameLevels
