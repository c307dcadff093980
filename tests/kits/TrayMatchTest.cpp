/*
 * Exercises TrayMatchController from piece selection to merge, failure, undo, shuffle and
 * destruction. Board creates pieces from a string of letters, runs a frame so the tray subscribes,
 * and calls the tray's Setup; Select then raises the selection event that the tray answers by
 * ordering pieces and sending them to slots. Flights and merges take simulated time, so tests
 * advance the world before they check positions or merge counts. Level failures reach the fixture
 * through a counter that its level manager increments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "src/kits/GameplayEvents.h"
#include "src/gameflow/LevelManager.h"
#include "src/kits/TrayMatchController.h"

using Brio::Events::GameplayEvents;
using engine::GameObject;
using engine::Vector3;

namespace {

// A game's piece: selection by tap, matching flag set as the kit expects, calls counted.
struct Piece : MatchPiece {
    bool state = true;
    // Each counter records how often the tray called the matching method, which lets tests tell
    // the piece that merges from those that only match.
    int setups = 0, merges = 0, matches = 0;

    bool State() const override { return state; }
    void SetState(bool s) override { state = s; }
    // The position is ignored; only the piece travels with the event. A tap therefore has no
    // effect on the tray until the tray has subscribed in its first frame.
    void Touched(engine::Vector2) override { GameplayEvents::OnMatchPieceSelected.Raise(this); }
    bool UpdateState() override { return state; }
    void SetMatching() override { matching = true; }
    void Match() override { ++matches; }
    void Merge() override { ++merges; }
    void Setup(const MatchData*) override { ++setups; }
};

// The game's level flow, as far as the tray reaches it.
struct CountingLevelManager : LevelManager {
    // Points at the fixture's counter, so the count outlives this component. It must be set before
    // the tray can fill, because LevelFailed dereferences it unchecked.
    int* failures = nullptr;
    bool CheckLevelCompletion() override { return false; }
    void LevelCompleted() override {}
    void LevelFailed() override { ++*failures; }
    void Setup() override {}
    void LevelPaused(bool) override {}
};

struct TrayMatch : ::testing::Test {
    engine::testing::World world;
    // One kind per capital letter. Pieces with the same letter point at the same element, so they
    // share one MatchData object.
    MatchData kinds[26];
    // A flight lasts 0.2 s, which is why tests wait 0.25 s before they look at arrivals.
    MovementTweenSettings flight{0.2f, engine::Ease::Linear};
    TrayMatchController* tray = nullptr;
    std::vector<GameObject*> slots;
    int failures = 0;

    TrayMatch() {
        engine::WakeScope scope;
        GameObject::Create("LevelManager")->AddComponent<CountingLevelManager>()->failures = &failures;
        tray = GameObject::Create("Tray")->AddComponent<TrayMatchController>();
        // Seven slots stand at x = 0 to 6, y = -5, well away from the board row at y = 5. They are
        // children of the tray, so they are destroyed along with it.
        for (int i = 0; i < 7; ++i) {
            GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
            slot->transform().SetParent(&tray->transform());
            slot->transform().SetPosition({static_cast<float>(i), -5, 0});
            tray->Slots.emplace_back(&slot->transform());
            slots.push_back(slot);
        }
    }

    // Pieces of the given kinds (by letter) laid out on the board, then the tray's Setup.
    std::vector<Piece*> Board(const std::string& letters) {
        // The name joins letter and index, so "ABA" gives A0, B1 and A2, and the expected strings
        // below show which piece went where.
        std::vector<Piece*> out;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            GameObject* go = GameObject::Create(std::string(1, letters[i]) + std::to_string(i));
            go->transform().SetPosition({static_cast<float>(i), 5, 0});
            auto* p = go->AddComponent<Piece>();
            // Letters must be capitals from A to Z: 'C' - 'A' is 2, while anything outside that
            // range would index past the array.
            p->matchData = &kinds[letters[i] - 'A'];
            p->moveSettings = &flight;
            out.push_back(p);
        }
        world.Frame();  // starts: the tray subscribes, pieces note their start positions
        tray->Setup();
        return out;
    }
    static void Select(Piece* p) { p->Touched({0, 0}); }
    // Returns a new vector, so a caller may remove pieces from the tray while looping over the
    // result. The cast holds because Board creates nothing but Piece objects.
    std::vector<Piece*> Tray() {
        std::vector<Piece*> out;
        for (auto& p : tray->ObjectsInTray()) out.push_back(static_cast<Piece*>(p.Get()));
        return out;
    }
    static std::string Names(const std::vector<Piece*>& pieces) {
        std::string s;
        for (Piece* p : pieces) s += (s.empty() ? "" : " ") + p->name();
        return s;
    }
};

}  // namespace

// Selection order is A0 B1 A2 C3 B4 A5. The groups have three, two and one members, so they line
// up as A, B, C, and within a group the pieces keep the order of selection. MatchAmount of 4 keeps
// the three A pieces from merging.
TEST_F(TrayMatch, EqualPiecesGroupLargestFirstAndFlyToTheirSlots) {
    tray->MatchAmount = 4;  // no merge here
    auto b = Board("ABACBA");
    for (Piece* p : b) Select(p);
    EXPECT_EQ(Names(Tray()), "A0 A2 A5 B1 B4 C3");

    world.Seconds(0.25f);
    for (std::size_t i = 0; i < Tray().size(); ++i) {
        Piece* p = Tray()[i];
        EXPECT_EQ(p->transform().parent(), &slots[i]->transform()) << p->name();
        EXPECT_NEAR((p->transform().position() - slots[i]->transform().position()).Magnitude(), 0, 1e-4f) << p->name();
    }
    EXPECT_EQ(failures, 0);
}

// Both groups have one member, so size cannot order them and the earlier selection, B0, stays in
// front.
TEST_F(TrayMatch, GroupsOfEqualSizeKeepTheirOrder) {
    auto b = Board("BA");
    Select(b[0]);
    Select(b[1]);
    EXPECT_EQ(Names(Tray()), "B0 A1");
}

TEST_F(TrayMatch, ThreeEqualPiecesMergeAfterTheirFlight) {
    auto b = Board("XYXZX");
    for (Piece* p : b) Select(p);
    Piece* x0 = b[0];
    Piece* x2 = b[2];
    Piece* x4 = b[4];
    EXPECT_EQ(Names(Tray()), "X0 X2 X4 Y1 Z3");
    // The matching flag is set as soon as the third X is selected, before any of them has landed.
    EXPECT_TRUE(x0->matching && x2->matching && x4->matching);
    EXPECT_EQ(x0->merges, 0) << "the merge waits for the flight";

    world.Seconds(0.25f);
    // The first piece of the group gets Merge; the other two get Match and become its children.
    EXPECT_EQ(x0->merges, 1);
    EXPECT_EQ(x0->matches, 0);
    EXPECT_EQ(x2->matches, 1);
    EXPECT_EQ(x4->matches, 1);
    EXPECT_EQ(x2->transform().parent(), &x0->transform());
    EXPECT_EQ(x4->transform().parent(), &x0->transform());
    EXPECT_EQ(Tray().size(), 5u) << "merged pieces stay until the game hands them back";

    for (Piece* x : {x0, x2, x4}) tray->RemovePiece(x, true);
    EXPECT_EQ(Names(Tray()), "Y1 Z3");
    // The Ref turns false once the piece is destroyed. The raw pointer x0 would give no sign of
    // that and must not be used afterwards.
    engine::Ref<Piece> gone(x0);
    world.Frame();
    EXPECT_TRUE(gone) << "destroyed 0.1 s later";
    world.Seconds(0.12f);
    EXPECT_FALSE(gone);
    // The remaining pieces now fly to the slots that were freed: Y1 to slot 0 and Z3 to slot 1.
    world.Seconds(0.25f);
    EXPECT_EQ(b[1]->transform().parent(), &slots[0]->transform());
    EXPECT_NEAR((b[3]->transform().position() - slots[1]->transform().position()).Magnitude(), 0, 1e-4f);
}

// Seven different pieces fill the tray with nothing to merge, which is one failure. In "ABCDEAAH"
// the seventh piece completes A0, A5 and A6, so the tray is full but a merge is pending and the
// level goes on.
TEST_F(TrayMatch, AFullTrayFailsOnlyWithoutAMergeUnderWay) {
    struct Case {
        const char* board;
        int failures;
    };
    for (Case c : {Case{"ABCDEFGH", 1}, Case{"ABCDEAAH", 0}}) {
        TrayMatch* self = this;
        self->failures = 0;
        auto b = Board(c.board);
        for (int i = 0; i < 7; ++i) Select(b[i]);
        EXPECT_EQ(failures, c.failures) << c.board;
        EXPECT_TRUE(tray->IsFull());

        Select(b[7]);  // into a full tray: ignored
        EXPECT_EQ(Tray().size(), 7u);
        EXPECT_EQ(b[7]->transform().parent(), nullptr);
        EXPECT_EQ(failures, c.failures) << c.board;

        // Empty the tray for the next case.
        for (Piece* p : Tray()) tray->RemovePiece(p, true);
        // Half a second outlasts the 0.1 s removal delay and the 0.2 s flights, so nothing from
        // this case is still moving when the next board is laid.
        world.Seconds(0.5f);
    }
}

TEST_F(TrayMatch, AFullTrayWithNoLevelManagerIsAnErrorAndTheTrayStaysFull) {
    // Immediate destruction is needed so that the manager is already gone when Board runs its
    // frame.
    engine::DestroyImmediate(&LevelManager::Instance->gameObject());
    auto b = Board("ABCDEFG");
    engine::LogCapture log;
    for (Piece* p : b) Select(p);
    EXPECT_TRUE(tray->IsFull());
    EXPECT_EQ(log.CountType(engine::LogType::Error), 1);
}

TEST_F(TrayMatch, UndoReturnsTheLastPieceToTheBoard) {
    auto b = Board("ABC");
    // Undo calls Setup on the board pieces that can be touched; this one refuses touches and
    // should be passed over.
    b[2]->state = false;
    tray->Undo();
    for (Piece* p : b) EXPECT_EQ(p->setups, 0) << "nothing to undo";

    Select(b[0]);
    world.Frame();  // the flight has begun
    tray->Undo();
    EXPECT_TRUE(Tray().empty());
    EXPECT_FALSE(tray->CanUndo());
    EXPECT_EQ(b[0]->transform().position(), Vector3(0, 5, 0));
    EXPECT_EQ(b[0]->setups, 1) << "back on the board";
    EXPECT_EQ(b[1]->setups, 1);
    EXPECT_EQ(b[2]->setups, 0) << "only touchable pieces are set up";
    // Longer than the 0.2 s flight, so a tween that survived the undo would have moved the piece
    // to its slot by now.
    world.Seconds(0.3f);
    EXPECT_EQ(b[0]->transform().position(), Vector3(0, 5, 0)) << "the stopped flight does not carry it back";
}

// The third selection marks all three pieces as matching. Undo then takes none of them out, and
// the merge still happens at the end of the flight.
TEST_F(TrayMatch, UndoLeavesAPieceOfAMergeUnderWay) {
    auto b = Board("AAA");
    for (Piece* p : b) Select(p);
    tray->Undo();
    EXPECT_EQ(Tray().size(), 3u);
    world.Seconds(0.25f);
    EXPECT_EQ(b[0]->merges, 1);
}

TEST_F(TrayMatch, APieceAlreadyOnItsSlotIsNotSentAgain) {
    auto b = Board("AB");
    // With the piece already at the slot's position there is no distance to cover, so neither a
    // tween nor a change of parent is expected.
    b[0]->transform().SetPosition(slots[0]->transform().position());
    Select(b[0]);
    EXPECT_EQ(b[0]->transform().parent(), nullptr);
    EXPECT_FALSE(b[0]->moveTween.IsActive());

    // This piece is still at x = 1, y = 5, far from slot 1, so only the matching flag can explain
    // why it stays.
    b[1]->matching = true;
    b[1]->GoToSlot(slots[1]->transform());
    EXPECT_EQ(b[1]->transform().parent(), nullptr) << "a matching piece ignores slots";
}

TEST_F(TrayMatch, ReorganizeShufflesBoardPiecesOverTheirStartPositions) {
    // Pinning the tick count makes anything derived from it repeat on every run, so the check that
    // at least one piece moved does not depend on the clock.
    engine::Clock::SetTickCount([] { return 424242; });
    auto b = Board("ABCDEF");
    tray->Reorganize();
    std::vector<Vector3> now, start;
    int moved = 0;
    for (Piece* p : b) {
        now.push_back(p->transform().position());
        start.push_back(p->originalPosition);
        if (!(p->transform().position() == p->originalPosition)) ++moved;
        EXPECT_EQ(p->setups, 1);
    }
    EXPECT_GT(moved, 0);
    auto byX = [](Vector3 a, Vector3 c) { return a.x < c.x; };
    // Only the current positions need sorting: Board lays pieces out at x = 0 to 5, so the start
    // positions are already in ascending order. Equality then means that no position was lost or
    // used twice.
    std::sort(now.begin(), now.end(), byX);
    EXPECT_EQ(now, start) << "a permutation of the start positions, which stay as they were";
}

TEST_F(TrayMatch, ADestroyedTrayHearsNoMoreSelections) {
    auto b = Board("AAAB");
    for (int i = 0; i < 3; ++i) Select(b[i]);  // a merge now waits
    engine::Ref<Piece> inSlot(b[0]);
    engine::Destroy(&tray->gameObject());  // its slots and the pieces in them go too
    world.Frame();
    EXPECT_FALSE(inSlot);
    // This piece was never in a slot, so it outlives the tray and can still raise the event. Its
    // parent staying null shows that nobody acted on it.
    Select(b[3]);
    world.Seconds(0.3f);  // the waiting merge wakes to a dead tray
    EXPECT_EQ(b[3]->transform().parent(), nullptr);
}
