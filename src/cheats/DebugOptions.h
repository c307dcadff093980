#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// A restart button for test builds: loads the scene with build index 1 as the only scene.
class DebugOptions : public engine::Component {
public:
    engine::Ref<engine::Button> restartButton;

protected:
    void Start() override;
};
