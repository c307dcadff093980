/*
 * Notes where a piece started, and later carries it into a slot by parenting it there and tweening
 * its local position to zero.
 */
#include "src/kits/MatchPiece.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tweening/Tweens.h"

void MatchPiece::Start() { originalPosition = transform().position(); }

void MatchPiece::GoToSlot(engine::Transform& slot) {
    if (matching) return;
    transform().SetParent(&slot, true);
    // The previous flight ends before the next one is stored, so two tweens do not pull at the
    // same position.
    moveTween.Kill(false);
    float duration = 0;
    engine::Ease ease = engine::Ease::Unset;
    if (moveSettings) {
        duration = moveSettings->moveDuration;
        ease = moveSettings->moveEase;
    } else {
        engine::Log::Error("MatchPiece '" + name() + "' has no move settings; it goes to its slot at once.");
    }
    moveTween = engine::Tweens::LocalMove(transform(), engine::Vector3::Zero(), duration).SetEase(ease);
}
