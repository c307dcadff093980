#pragma once
#include "engine/core/Event.h"

class ITouchable;
class MatchPiece;

namespace Brio::Events {

class GameplayEvents {
public:
    // Declared for games; the kits neither raise nor handle it.
    inline static engine::Event<ITouchable*> OnObjectSelected;
    // A game raises it when a tray-match piece is chosen; the tray takes the piece.
    inline static engine::Event<MatchPiece*> OnMatchPieceSelected;
};

}  // namespace Brio::Events
