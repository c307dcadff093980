#pragma once
#include "engine/core/Component.h"

// Turns its object to face the main camera every frame.
class Billboard : public engine::Component {
protected:
    void Update() override;
};
