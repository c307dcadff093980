/*
 * Checks what happens when the frog's trigger meets a collectible. The fixture puts the frog at
 * the origin, and a test creates items there and lets two frames pass so that the overlap is
 * noticed. The item's layer then decides the receiver: the rack, the hearts, the coins or the
 * lives manager's star flag. Routing frees the item's tile and disables its collider at once,
 * while placement in the rack or the end of the collect animation follows later.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "src/playfield/PlatformTile.h"
#include "src/rack/PlayerCollider.h"
#include "tests/rack/RackFixture.h"

using namespace racktest;

namespace {

class PickUp : public RackWorld {
public:
    void SetUp() override {
        RackWorld::SetUp();
        MakeRack();
        // The fakes register themselves when they wake, so creating them here is enough for
        // pick-ups to reach them.
        coins = GameObject::Create("Coins")->AddComponent<FakeCoins>();
        hearts = GameObject::Create("Hearts")->AddComponent<FakeHearts>();
        GameObject* frog = GameObject::Create("Frog");
        frog->SetLayer(PhysicsLayers::FrogLayer);
        frog->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        frog->AddComponent<PlayerCollider>();
        world.Frame();
    }

    // A tile that holds the item; its object stays inactive so it never refills itself.
    PlatformTile* TileFor(CollectibleObj* item) {
        GameObject* go = GameObject::Create("Tile");
        go->SetActive(false);
        auto* tile = go->AddComponent<PlatformTile>();
        tile->hasItem = true;
        tile->currentItem = &item->gameObject();
        // The link is needed both ways: the tile records its item, and the item knows the tile it
        // must free when it is collected.
        item->SetPlatformTile(tile);
        return tile;
    }

    FakeCoins* coins = nullptr;
    FakeHearts* hearts = nullptr;
};

}  // namespace

TEST_F(PickUp, EachLayerIsRoutedToItsReceiverOnce) {
    // The stars field is compared with a flag, so 1 means that the flag is set and higher values
    // have no use.
    struct Case {
        int layer;
        int fx;  // -1: none
        bool toRack;
        int hearts, coins, stars;
    };
    const Case cases[] = {
        {PhysicsLayers::MatchItemLayer, 2, true, 0, 0, 0},
        {PhysicsLayers::HeartLayer, 0, false, 1, 0, 0},
        {PhysicsLayers::CoinLayer, 0, false, 0, 1, 0},
        {PhysicsLayers::StarLayer, 12, false, 0, 0, 1},
        {PhysicsLayers::GroundLaneLayer, -1, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        // The receivers outlive a case and would carry their counts into the next one.
        hearts->hearts.clear();
        lives->isStared = false;
        coins->coins.clear();
        const std::size_t fxBefore = Effects().size();
        CollectibleObj* item = MakeItem('A', {0, 0, 0}, c.layer);
        item->delayAfterCollect = 0.5f;
        PlatformTile* tile = TileFor(item);
        auto* collider = item->GetComponent<engine::BoxCollider>();
        // The reference turns false when the component is destroyed. The raw item pointer would
        // dangle then, so the object is kept separately for the checks after collection.
        engine::Ref<CollectibleObj> component = item;
        GameObject* object = &item->gameObject();
        world.Frames(2);

        const bool routed = c.fx >= 0;
        EXPECT_EQ(tile->hasItem, !routed);
        // Freeing the tile clears hasItem but leaves currentItem pointing at the collected object.
        EXPECT_EQ(tile->currentItem.Get(), &item->gameObject());
        // Frog and item still overlap, so the disabled collider is what keeps the item from being
        // routed again.
        EXPECT_EQ(collider->enabled(), !routed);
        auto fx = Effects();
        ASSERT_EQ(fx.size(), fxBefore + (routed ? 1 : 0));
        if (routed) {
            EXPECT_EQ(fx.back(), c.fx);
        }
        EXPECT_EQ(hearts->hearts.size(), static_cast<std::size_t>(c.hearts));
        EXPECT_EQ(coins->coins.size(), static_cast<std::size_t>(c.coins));
        EXPECT_EQ(lives->isStared, c.stars == 1);
        if (c.hearts) {
            EXPECT_EQ(hearts->hearts[0], item->transform().position());
        }

        // Outlasts the item's 0.5 s delayAfterCollect as well as the 0.4 s the rack needs to place
        // it.
        world.Seconds(0.6f);
        if (c.toRack) {
            // The rack owns the item now: it keeps its component and sits in a slot, shadows off.
            EXPECT_TRUE(component);
            EXPECT_EQ(item->transform().parent(), rack->slotList[0]->itemParent.Get());
            auto* body = PlayerCollider::ShadowObject(*item)->GetComponent<engine::MeshRenderer>();
            EXPECT_EQ(body->shadowCastingMode, engine::ShadowCastingMode::Off);
            // Clearing destroys the item along with the slot's contents, so this branch needs no
            // Destroy of its own.
            rack->ClearRack();
            world.Frame();
        } else if (routed) {
            // Collected where it was: "Collect", then the component goes and the object stays.
            EXPECT_FALSE(component);
            EXPECT_TRUE(collider->IsAlive());
            EXPECT_EQ(object->transform().parent(), nullptr);
            EXPECT_TRUE(Match3Manager::RackAnimation(*object)->GetBool("Collect"));
            engine::Destroy(object);
        } else {
            EXPECT_TRUE(component);
            // An unrouted item keeps its collider and would still lie on the frog during a
            // following case.
            engine::Destroy(object);
        }
        world.Frame();
    }
}

TEST_F(PickUp, TheTileIsFreedBeforeTheRackPlacesTheItem) {
    CollectibleObj* item = MakeItem('B', {0, 0, 0});
    PlatformTile* tile = TileFor(item);
    world.Frames(2);
    EXPECT_FALSE(tile->hasItem);
    // The rack is still in its 0.1 s wait, so the tile does not depend on the placement being
    // finished.
    EXPECT_EQ(rack->slotsFilled(), 0);
    world.Seconds(0.2f);
    EXPECT_EQ(Model(), "B......");
}

TEST_F(PickUp, TwoCollectiblesInOneStepAreBothRoutedAndAHeartWithoutTileToo) {
    // No tile is set on either item; routing has to cope with that.
    CollectibleObj* heart = MakeItem('A', {0, 0, 0}, PhysicsLayers::HeartLayer);
    auto* heartCollider = heart->GetComponent<engine::BoxCollider>();
    CollectibleObj* match = MakeItem('C', {0, 0, 0});
    world.Frames(2);
    EXPECT_EQ(hearts->hearts.size(), 1u);
    EXPECT_FALSE(heartCollider->enabled());
    world.Seconds(0.3f);
    EXPECT_EQ(match->transform().parent(), rack->slotList[0]->itemParent.Get());
}

TEST_F(PickUp, TheShadowSwitchFallsBackToTheChildsFirstChild) {
    // Placed at z 20, away from the frog, so that no pick-up interferes.
    CollectibleObj* item = MakeItem('A', {0, 0, 20});
    engine::Transform* mesh = item->animator->transform().GetChild(0);
    GameObject* body = &mesh->GetChild(1)->gameObject();
    // Removed immediately so that the renderer is gone when ShadowObject looks in the same frame;
    // the search then moves on to the first child of Body.
    engine::DestroyImmediate(body->GetComponent<engine::MeshRenderer>());
    GameObject* inner = Child(body, "Inner");
    inner->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(PlayerCollider::ShadowObject(*item), inner);
}
