#pragma once
#include "engine/core/Component.h"

// Watches the space key for a capture; no capture is taken here.
class TakeScreenshot : public engine::Component {
protected:
    void Update() override;
};
