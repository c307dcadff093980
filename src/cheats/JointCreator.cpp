/*
 * Walks the chain from back to front, passing over links already gone, then raises
 * OnChainDestroyed even when the list was empty.
 */
#include "src/cheats/JointCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void JointCreator::DestroyChain() {
    for (auto it = chainsCreated.rbegin(); it != chainsCreated.rend(); ++it)
        if (JointPiece* link = it->Get()) engine::Destroy(&link->gameObject());
    chainsCreated.clear();
    OnChainDestroyed.Raise();
}
