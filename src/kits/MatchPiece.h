#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tweening/Tween.h"
#include "src/kits/ITouchable.h"
#include "src/kits/MatchData.h"
#include "src/kits/MovementTweenSettings.h"

// A tray-match piece; a game's subclass gives it looks and behaviour.
class MatchPiece : public engine::Component, public ITouchable {
public:
    const MatchData* matchData = nullptr;
    const MovementTweenSettings* moveSettings = nullptr;
    // In a merge under way; the subclass sets it in SetMatching, the tray reads it.
    bool matching = false;
    engine::Vector3 originalPosition;
    engine::Tween moveTween;

    virtual void SetMatching() = 0;
    virtual void Match() = 0;
    virtual void Merge() = 0;
    virtual void Setup(const MatchData* data) = 0;

    // Flies into the slot; ignored while the piece is matching.
    void GoToSlot(engine::Transform& slot);

    // Subclasses that start calls this first: it notes the start position.
    void Start() override;
};
