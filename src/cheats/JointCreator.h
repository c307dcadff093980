#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "src/cheats/JointPiece.h"

// The run-time part of the chain builder: the chain is made in the editor, destroyed here.
class JointCreator : public engine::Component {
public:
    engine::Ref<engine::Transform> chainParent;
    const engine::Template* jointTemplate = nullptr;
    bool attachEndChainToAnchor = false;
    float scaleFactor = 1;
    float stretchReductionFactor = 1;
    std::int32_t extraChains = 0;
    engine::Ref<engine::Transform> startingPoint;
    engine::Ref<engine::Transform> endingPoint;
    std::vector<engine::Ref<JointPiece>> chainsCreated;
    engine::Event<> OnChainDestroyed;

    // Destroys the links that still exist, last first, and empties the list.
    void DestroyChain();
};
