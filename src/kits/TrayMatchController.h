#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Async.h"
#include "src/foundation/ExecutionOrders.h"
#include "src/foundation/SceneSingleton.h"
#include "src/kits/MatchPiece.h"

// The tray of the tray-match kit: selected pieces fly into its slots, equal pieces stay together
// (largest group first), MatchAmount equal pieces merge, and a full tray with no merge under way
// fails the level.
class TrayMatchController : public SceneSingleton<TrayMatchController> {
public:
    static constexpr int ExecutionOrder = ExecutionOrders::TrayMatchController;

    int MatchAmount = 3;
    // The tray's slots in order; their count is its capacity.
    std::vector<engine::Ref<engine::Transform>> Slots;
    engine::Ref<engine::Animator> trayAnim;  // trigger "Complete"
    engine::LayerMask Tappable;              // unused by the kit
    engine::Ref<engine::SpriteRenderer> background;  // unused by the kit

    // Takes every active piece of the scene as the board; for the game to call once it is built.
    void Setup();
    // In display order (grouped).
    const std::vector<engine::Ref<MatchPiece>>& ObjectsInTray();
    bool IsFull();
    bool CanUndo();
    // How a game's Match and Merge hand merged pieces back; destroyed after 0.1 s when asked.
    void RemovePiece(MatchPiece* piece, bool destroy);
    // The last piece of the tray goes back to where it started on the board.
    void Undo();
    void SetupAllPieces();
    // Shuffles the board pieces over each other's start positions.
    void Reorganize();

    void Start() override;

private:
    void MatchPieceSelected(MatchPiece* selectedPiece);
    void OrderByEquals();
    void SetPositions();
    engine::Async<> TryMatchAndMerge(const MatchData* data);
    void RemoveTray();
    void FailLevel();
    // Pieces a game destroyed without handing them back read as gone.
    void ForgetDestroyedPieces();

    std::vector<engine::Ref<MatchPiece>> _objectsInTray;
    std::vector<engine::Ref<MatchPiece>> _unorderedObjectsInTray;  // arrival order; kept in step
    std::vector<engine::Ref<MatchPiece>> _activePieces;
    bool matching = false;
};
