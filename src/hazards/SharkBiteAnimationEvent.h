#pragma once
#include "engine/core/Component.h"

class Shark;

// On the shark's model: relays the bite animation's hit event to the shark.
class SharkBiteAnimationEvent : public engine::Component {
public:
    engine::Ref<Shark> shark;

    void Awake() override;
    void BiteEvent();
};
