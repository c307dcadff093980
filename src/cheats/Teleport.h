#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Carries whatever enters its trigger to `endPos`, keeping its offset from the teleport.
class Teleport : public engine::Component {
public:
    engine::Ref<engine::GameObject> endPos;
    engine::Ref<engine::GameObject> carrier;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
