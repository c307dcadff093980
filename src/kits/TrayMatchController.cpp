/*
 * Runs the tray from selection to merge. A selected piece moves from the board list to both tray
 * lists, is grouped with its equals and sent to a slot; then a merge is tried, and a full tray
 * with none under way fails the level. The merge waits out the flight as a coroutine, then calls
 * the pieces' Merge and Match, and RemovePiece takes finished pieces out and clears the merge
 * flag. The lists hold references that go empty when a piece dies, so they are purged before they
 * are counted or indexed.
 */
#include "src/kits/TrayMatchController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "src/foundation/AsyncExtensions.h"
#include "src/foundation/ListExtensions.h"
#include "src/gameflow/LevelManager.h"
#include "src/kits/GameplayEvents.h"

namespace {
using PieceList = std::vector<engine::Ref<MatchPiece>>;

// Compares raw addresses, so an entry is found even after its object has died. A piece that is not
// listed leaves the list unchanged.
void RemoveFirst(PieceList& list, const MatchPiece* piece) {
    auto it = std::find_if(list.begin(), list.end(), [piece](const engine::Ref<MatchPiece>& p) { return p.Raw() == piece; });
    if (it != list.end()) list.erase(it);
}

bool Dead(const engine::Ref<MatchPiece>& p) { return !p; }

// Below this squared distance a piece already stands on its slot.
constexpr float OnSlotSqrDistance = 1e-10f;
}  // namespace

void TrayMatchController::Start() {
    // Bound to this tray, so the static hub drops it when the tray dies with its scene.
    Brio::Events::GameplayEvents::OnMatchPieceSelected.Subscribe(
        this, [this](MatchPiece* piece) { MatchPieceSelected(piece); });
}

// Rebuilds the board list only; the two tray lists keep their entries.
void TrayMatchController::Setup() {
    _activePieces.clear();
    for (MatchPiece* piece : engine::FindObjectsOfType<MatchPiece>()) _activePieces.emplace_back(piece);
}

const std::vector<engine::Ref<MatchPiece>>& TrayMatchController::ObjectsInTray() {
    ForgetDestroyedPieces();
    return _objectsInTray;
}

bool TrayMatchController::IsFull() {
    ForgetDestroyedPieces();
    // A tray without slots counts as full (0 >= 0), so it accepts no piece.
    return _objectsInTray.size() >= Slots.size();
}

bool TrayMatchController::CanUndo() {
    ForgetDestroyedPieces();
    return !_objectsInTray.empty();
}

void TrayMatchController::ForgetDestroyedPieces() {
    std::erase_if(_objectsInTray, Dead);
    std::erase_if(_unorderedObjectsInTray, Dead);
    std::erase_if(_activePieces, Dead);
}

void TrayMatchController::MatchPieceSelected(MatchPiece* selectedPiece) {
    if (!selectedPiece || !selectedPiece->IsAlive()) return;
    // Tested before the insert, so a selection cannot push the tray past its slots: with 7 slots
    // the seventh piece enters and the eighth is ignored.
    if (IsFull()) return;
    _objectsInTray.emplace_back(selectedPiece);
    _unorderedObjectsInTray.emplace_back(selectedPiece);
    RemoveFirst(_activePieces, selectedPiece);
    OrderByEquals();
    SetPositions();
    // Runs up to its wait now, so a merge it finds has already set `matching`.
    TryMatchAndMerge(selectedPiece->matchData);
    // The flag belongs to the whole tray, so a merge begun by an earlier selection also holds off
    // the failure until RemovePiece clears it.
    if (IsFull() && !matching) FailLevel();
}

void TrayMatchController::FailLevel() {
    if (LevelManager* manager = LevelManager::Instance.Get())
        manager->LevelFailed();
    else
        engine::Log::Error("TrayMatchController: the tray is full but there is no level manager to fail the level");
}

// Groups form in order of first appearance, equal meaning the same matchData pointer, and the
// stable sort keeps groups of one size in that order. A B A C B B gives groups of 2, 3 and 1 and
// ends as B B B A A C. Each entry is dereferenced, so dead ones must be purged before the call.
void TrayMatchController::OrderByEquals() {
    struct Group {
        const MatchData* data;
        PieceList pieces;
    };
    std::vector<Group> groups;
    for (auto& piece : _objectsInTray) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.data == piece->matchData; });
        if (it == groups.end()) {
            groups.push_back({piece->matchData, {}});
            // The push may have moved the vector's storage, which makes the old iterator invalid.
            it = groups.end() - 1;
        }
        it->pieces.push_back(piece);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.pieces.size() > b.pieces.size(); });
    _objectsInTray.clear();
    for (auto& g : groups) _objectsInTray.insert(_objectsInTray.end(), g.pieces.begin(), g.pieces.end());
}

void TrayMatchController::SetPositions() {
    for (std::size_t i = 0; i < _objectsInTray.size() && i < Slots.size(); ++i) {
        MatchPiece* piece = _objectsInTray[i].Get();
        engine::Transform* slot = Slots[i].Get();
        if (!piece || !slot) continue;
        // The limit equals a distance of 0.00001 units. A piece in place starts no new tween,
        // while one still in flight is sent off again with its full duration.
        if ((piece->transform().position() - slot->position()).SqrMagnitude() < OnSlotSqrDistance) continue;
        piece->GoToSlot(*slot);
    }
}

// Takes the first MatchAmount free pieces in display order: with 3 wanted and 4 present, the
// fourth stays for a later merge. Pieces already matching are passed over because they belong to
// another merge.
engine::Async<> TrayMatchController::TryMatchAndMerge(const MatchData* data) {
    if (MatchAmount < 1) co_return;  // no group of no pieces to merge
    PieceList collected;
    for (auto& piece : _objectsInTray) {
        if (!piece || piece->matchData != data || piece->matching) continue;
        collected.push_back(piece);
        if (static_cast<int>(collected.size()) >= MatchAmount) break;
    }
    if (static_cast<int>(collected.size()) < MatchAmount) co_return;

    // Both marks must be set before the wait, as the caller tests the flag as soon as this
    // coroutine suspends. SetPositions has already started the flights; marking the pieces only
    // makes GoToSlot refuse later moves.
    matching = true;
    for (auto& piece : collected) piece->SetMatching();
    const MovementTweenSettings* flight = collected.front() ? collected.front()->moveSettings : nullptr;
    engine::Ref<TrayMatchController> self(this);
    // Waits as long as one flight of the first collected piece, so the merge starts about when the
    // newest arrival lands. Without move settings pieces go to their slots at once, and the wait
    // is zero.
    co_await AsyncExtensions::Seconds(flight ? flight->moveDuration : 0.0f);
    // The tray or its pieces may have died with the scene during the wait.
    if (!self) co_return;
    std::erase_if(collected, Dead);
    if (!collected.empty()) {
        // The first survivor is the target the others are parented to. Merge and Match run game
        // code that may destroy pieces or the tray itself, hence the repeated tests of the
        // references here and of self after the loop.
        engine::Ref<MatchPiece> first = collected.front();
        first->Merge();
        for (std::size_t i = 1; i < collected.size(); ++i) {
            if (!collected[i]) continue;
            if (first) collected[i]->transform().SetParent(&first->transform(), true);
            collected[i]->Match();
        }
    }
    if (!self) co_return;
    ForgetDestroyedPieces();
    OrderByEquals();
    SetPositions();
}

// The piece leaves the lists before its object is destroyed, so the remaining pieces close the gap
// at once while the object lives on for its last 0.1 s.
void TrayMatchController::RemovePiece(MatchPiece* piece, bool destroy) {
    RemoveFirst(_objectsInTray, piece);
    RemoveFirst(_unorderedObjectsInTray, piece);
    ForgetDestroyedPieces();
    SetPositions();
    matching = false;
    if (destroy && piece && piece->IsAlive()) engine::Destroy(&piece->gameObject(), 0.1f);
}

void TrayMatchController::RemoveTray() {
    if (trayAnim) trayAnim->SetTrigger("Complete");
}

void TrayMatchController::Undo() {
    if (!CanUndo()) return;
    // A copy, not a reference into the list, because the entry is erased below. The piece is the
    // last in display order, not the last to arrive: A, B, B selected in turn stand as B B A, and
    // A goes back.
    engine::Ref<MatchPiece> piece = _objectsInTray.back();
    // A piece in a merge under way belongs to the merge; it cannot go back to the board.
    if (piece->matching) return;
    // A flight still under way would carry the piece back into its slot.
    piece->moveTween.Kill(false);
    piece->transform().SetPosition(piece->originalPosition);
    _activePieces.push_back(piece);
    RemoveFirst(_objectsInTray, piece.Raw());
    RemoveFirst(_unorderedObjectsInTray, piece.Raw());
    SetupAllPieces();
    SetPositions();
}

void TrayMatchController::SetupAllPieces() {
    ForgetDestroyedPieces();
    const PieceList board = _activePieces;  // Setup may change the board
    for (auto& piece : board)
        if (piece && piece->State()) piece->Setup(piece->matchData);
}

// The shuffled copy only supplies positions: with pieces 1, 2, 3 shuffled to 2, 3, 1, piece 1
// lands on the start of 2, piece 2 on that of 3 and piece 3 on that of 1. Each start position is
// used once, and originalPosition itself is not changed.
void TrayMatchController::Reorganize() {
    ForgetDestroyedPieces();
    PieceList shuffled = ListExtensions::DeepCopy(_activePieces);
    ListExtensions::Shuffle(shuffled);
    for (std::size_t i = 0; i < _activePieces.size(); ++i)
        _activePieces[i]->transform().SetPosition(shuffled[i]->originalPosition);
    SetupAllPieces();
}
