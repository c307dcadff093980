#pragma once
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
}
class Slot;

// A rack slot's plate: its normal colour, and the warning colour while the slot's animator holds
// "Warning" or "WarningLast" (one slot left).
class SlotLook : public engine::Component {
public:
    engine::Ref<Slot> slot;
    engine::Ref<engine::Renderer> plate;
    engine::Color normal{0.93f, 0.9f, 0.8f, 1};
    engine::Color warning{0.95f, 0.35f, 0.2f, 1};

    bool Warning() const;

protected:
    void LateUpdate() override;

private:
    int shown = -1;  // the look last written: 0 normal, 1 warning
};
