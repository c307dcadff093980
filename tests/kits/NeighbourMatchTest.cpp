/*
 * Tests the search for connected tiles of one colour, and the slot that holds a single tile.
 * Touch() records which tiles are next to each other, and the manager sees those links only after
 * it calls UpdateNeighbors() on a tile, so the tests also prove that it refreshes before it
 * searches. A found group goes back to the caller, is sent to each of its tiles, and raises the
 * completion event once. The order of a group follows the order of the Touch() calls, so
 * rearranging them changes the expected results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "src/kits/MatchManager.h"
#include "src/kits/TapMatchSlot.h"

using namespace Brio::Match;
using engine::GameObject;

namespace {

// A board element whose neighbours the test sets; it records the matches it receives.
struct Tile : engine::Component, IMatchable {
    MatchType type = MatchType::Blue;
    // Empty until UpdateNeighbors() copies the touching list into it.
    std::vector<engine::Ref<engine::Collider>> neighbors;
    std::vector<engine::Ref<engine::Collider>> touching;  // what UpdateNeighbors finds
    GameObject* sceneObject = nullptr;
    // Keeps copies of the records, so a test can check both how often a tile was told and what it
    // was told.
    std::vector<MatchSettings> received;
    int updates = 0;

    MatchType Type() const override { return type; }
    void SetType(MatchType t) override { type = t; }
    const std::vector<engine::Ref<engine::Collider>>& Neighbors() const override { return neighbors; }
    void SetNeighbors(std::vector<engine::Ref<engine::Collider>> n) override { neighbors = std::move(n); }
    GameObject* SceneObject() const override { return sceneObject; }
    void SetSceneObject(GameObject* go) override { sceneObject = go; }
    void Setup(MatchType t) override { type = t; }
    void UpdateNeighbors() override {
        ++updates;
        neighbors = touching;
    }
    void Match(const MatchSettings& settings) override { received.push_back(settings); }
};

struct NeighbourMatch : ::testing::Test {
    // Must stay the first member: members are built in the order they are declared, and the
    // manager below needs a world to be created in.
    engine::testing::World world;
    MatchManager* manager = GameObject::Create("Match")->AddComponent<MatchManager>();
    int completed = 0;

    NeighbourMatch() { manager->OnMatchCompleted().Subscribe([this] { ++completed; }); }

    static Tile* Make(const std::string& name, MatchType type) {
        GameObject* go = GameObject::Create(name);
        // Neighbours are given as colliders, so a tile without one could not be linked to another.
        go->AddComponent<engine::BoxCollider>();
        auto* t = go->AddComponent<Tile>();
        t->type = type;
        t->sceneObject = go;
        return t;
    }
    static engine::Ref<engine::Collider> ColliderOf(Tile* t) { return t->gameObject().GetComponent<engine::Collider>(); }
    // Links both ways, as two touching colliders would. Each call appends, so the first link made
    // is the first one searched.
    static void Touch(Tile* a, Tile* b) {
        a->touching.push_back(ColliderOf(b));
        b->touching.push_back(ColliderOf(a));
    }
};

}  // namespace

TEST_F(NeighbourMatch, FloodFindsTheConnectedColourInDepthFirstOrder) {
    Tile* r1 = Make("R1", MatchType::Red);
    Tile* r2 = Make("R2", MatchType::Red);
    Tile* r3 = Make("R3", MatchType::Red);
    Tile* b = Make("B", MatchType::Blue);
    Touch(r1, r2);
    Touch(r2, r3);
    Touch(r3, b);

    MatchSettings result = manager->FindMatchByType(r1);
    // The starting tile is not put in first. R2 is found from R1, R1 is then found from R2, and R3
    // comes after it.
    const std::vector<IMatchable*> group{r2, r1, r3};
    EXPECT_EQ(result.Matchables, group);
    EXPECT_EQ(result.Type, MatchType::Red);
    EXPECT_EQ(result.MainElement, r1);
    for (Tile* t : {r1, r2, r3}) {
        ASSERT_EQ(t->received.size(), 1u) << t->name();
        EXPECT_EQ(t->received[0].Matchables, group);
        EXPECT_EQ(t->received[0].MainElement, r1);
    }
    EXPECT_TRUE(b->received.empty());
    // The blue tile is looked at as a neighbour of R3, but its own neighbours are never asked for.
    EXPECT_EQ(b->updates, 0) << "another colour is not searched from";
    EXPECT_EQ(completed, 1);
}

TEST_F(NeighbourMatch, FillGoesDeepBeforeWide) {
    Tile* r1 = Make("R1", MatchType::Red);
    Tile* r2 = Make("R2", MatchType::Red);
    Tile* r3 = Make("R3", MatchType::Red);
    Tile* r4 = Make("R4", MatchType::Red);
    // R1 gets the neighbours R2 and R4, in that order. A search by width would give R2, R4, R1,
    // R3, so the expected order below tells the two apart.
    Touch(r1, r2);
    Touch(r2, r3);
    Touch(r1, r4);
    // From R1: R2, back to R1 through R2, R4 from R1, then R3 from R2.
    EXPECT_EQ(manager->FindMatchByType(r1).Matchables, (std::vector<IMatchable*>{r2, r1, r4, r3}));
}

TEST_F(NeighbourMatch, GroupsBelowTheMinimumGiveTheEmptyRecord) {
    struct Case {
        int minimum;
        int members;  // a chain of this many same-coloured tiles
        bool matches;
    };
    // Each minimum is tried one tile short and exactly met, so the limit itself counts as a match.
    for (Case c : {Case{2, 1, false}, Case{2, 2, true}, Case{3, 2, false}, Case{3, 3, true}}) {
        manager->MinimumMatchNo = c.minimum;
        std::vector<Tile*> chain;
        for (int i = 0; i < c.members; ++i) {
            // Tiles of earlier cases stay in the world, but they are not linked to the new chain
            // and so cannot join its group.
            chain.push_back(Make("G" + std::to_string(i), MatchType::Green));
            if (i > 0) Touch(chain[i - 1], chain[i]);
        }
        const int before = completed;
        MatchSettings result = manager->FindMatchByType(chain[0]);
        EXPECT_EQ(!result.Matchables.empty(), c.matches) << c.minimum << "/" << c.members;
        EXPECT_EQ(completed - before, c.matches ? 1 : 0);
        if (!c.matches) {
            EXPECT_EQ(result.MainElement, nullptr);
            // Blue is simply the type in an empty record; the tiles searched are green. Callers
            // should therefore test Matchables and not Type to see whether there was a match.
            EXPECT_EQ(result.Type, MatchType::Blue);
            for (Tile* t : chain) EXPECT_TRUE(t->received.empty());
        }
    }
}

TEST_F(NeighbourMatch, TwoTilesMatchInFoundOrderAndTheSearchLeavesNoGroupBehind) {
    Tile* a = Make("A", MatchType::Yellow);
    Tile* b = Make("B", MatchType::Yellow);
    Touch(a, b);
    // A collider without a matchable and a destroyed neighbour are passed over.
    GameObject* wall = GameObject::Create("Wall");
    a->touching.push_back(wall->AddComponent<engine::BoxCollider>());
    Tile* gone = Make("Gone", MatchType::Yellow);
    a->touching.push_back(ColliderOf(gone));
    // Destroyed only after its collider was recorded, so the list holds a reference to something
    // that no longer exists. It has the matching colour, so only its absence keeps it out of the
    // group.
    engine::DestroyImmediate(&gone->gameObject());

    EXPECT_EQ(manager->FindMatchByType(a).Matchables, (std::vector<IMatchable*>{b, a}));
    // A second search from the same tile finds the same group, so nothing was left over.
    EXPECT_EQ(manager->FindMatchByType(b).Matchables, (std::vector<IMatchable*>{a, b}));
    EXPECT_EQ(completed, 2);
}

TEST_F(NeighbourMatch, SlotHoldsOneElementAndPlacesItsObject) {
    auto* slot = GameObject::Create("Slot")->AddComponent<TapMatchSlot>();
    slot->transform().SetPosition({3, 1, 0});
    Tile* t = Make("T", MatchType::Red);
    EXPECT_TRUE(slot->IsEmpty());
    slot->Add(t);
    EXPECT_EQ(slot->matchable(), t);
    // Adding moves the element's scene object to the slot's position; for these tiles that is
    // their own object.
    EXPECT_EQ(t->transform().position(), engine::Vector3(3, 1, 0));
    slot->Remove();
    EXPECT_TRUE(slot->IsEmpty());
    // Removing empties the slot but leaves the object where it is, so whoever takes it has to move
    // it.
    EXPECT_EQ(t->transform().position(), engine::Vector3(3, 1, 0));

    slot->Add(t);
    // Destroyed without a Remove() call: the slot has to notice by itself that its element is
    // gone.
    engine::DestroyImmediate(&t->gameObject());
    EXPECT_TRUE(slot->IsEmpty()) << "a destroyed element is not handed out";
}
