#pragma once
#include "engine/core/Component.h"

namespace Brio::GameModes {

// Creates the selected mode's level manager in the game scene.
class LevelManagerInstatiator : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace Brio::GameModes
