#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "app/templates/ItemLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/store/ContentError.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/economy/CurrencyManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverPlatform.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/Slot.h"
#include "tests/app/PictureDigest.h"
#include "tests/app/PictureFixture.h"

using engine::GameObject;
using frontend::DrawList;
using frontend::DrawListBuilder;

namespace {

using picture::Bounds;
using picture::BoundsOf;
using picture::FacesOf;

std::vector<engine::Vector2> Corners(const std::vector<const DrawList::Polygon*>& faces) {
    std::vector<engine::Vector2> out;
    for (const auto* p : faces) out.insert(out.end(), p->points, p->points + p->count);
    std::sort(out.begin(), out.end(),
              [](engine::Vector2 a, engine::Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return out;
}

bool Differ(const std::vector<engine::Vector2>& a, const std::vector<engine::Vector2>& b) {
    if (a.size() != b.size()) return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > 0.5f || std::fabs(a[i].y - b[i].y) > 0.5f) return true;
    return false;
}

// The first level as the player meets it, in the window's 9:16 shape.
class ItemPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture::OpenStartScene(world);
        world.Seconds(1.5f);  // tiles fill a second after they start
    }
    void PressStart() {
        picture::PressStart();
        world.Seconds(2);
    }
    static PlayerHop& Frog() { return *PlayerHop::Instance; }
    // A pick-up dropped where the frog stands, as the frog's trigger meets one on its cell.
    static GameObject* AtTheFrog(const char* templateName) {
        GameObject* item = engine::Instantiate(engine::Templates::Get(templateName));
        item->transform().SetPosition(Frog().transform().position());
        return item;
    }
    static bool OnAHolder(const CollectibleObj& item) {
        return item.gameObject().GetComponentInParent<PlatformTile>() ||
               item.gameObject().GetComponentInParent<RiverBorderLaneManager>();
    }
    static float ScreenY(float x, float z) { return engine::Camera::main()->WorldToScreenPoint({x, 0, z}).y; }
    float W() const { return static_cast<float>(engine::Screen::width()); }
    float H() const { return static_cast<float>(engine::Screen::height()); }

    // Every item lying on a tile or a ground cell is drawn between the screen lines where its lane
    // meets the lanes either side, at the level lanes and platforms stand on.
    void ExpectItemsInTheirLanes(const char* view, int& onPlatforms, int& onGround) {
        SCOPED_TRACE(view);
        const DrawList list = DrawListBuilder::Build();
        for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>()) {
            const engine::Collider* trigger = item->gameObject().GetComponent<engine::Collider>();
            if (!trigger || !trigger->enabled() || !OnAHolder(*item)) continue;
            const Bounds drawn = BoundsOf(FacesOf(list, item->gameObject()));
            if (drawn.empty() || drawn.x1 < 0 || drawn.x0 > W() || drawn.y1 < 0 || drawn.y0 > H()) continue;
            const engine::Vector3 at = item->transform().position();
            const float lane = std::round(at.x);
            const float nearEdge = ScreenY(lane - 0.5f, at.z), farEdge = ScreenY(lane + 0.5f, at.z);
            SCOPED_TRACE(item->gameObject().name() + " on lane " + std::to_string(static_cast<int>(lane)) + " at z " +
                         std::to_string(at.z));
            EXPECT_GE(drawn.y0, nearEdge - 1) << "drawn over the lane behind";
            EXPECT_LE(drawn.y1, farEdge + 1) << "drawn over the lane beyond; near " << nearEdge << " from " << drawn.y0;
            (item->gameObject().GetComponentInParent<PlatformTile>() ? onPlatforms : onGround) += 1;
        }
    }

    engine::testing::World world;
    engine::LogCapture log;
};

}  // namespace

// Every shipped level, at the start view and the play view: logs, stones, turtles and ground cells.
TEST_F(ItemPictureTest, ItemsOnPlatformsAndGroundCellsAreDrawnInsideTheirOwnLane) {
    int onPlatforms = 0, onGround = 0;
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        if (level > 0) {
            picture::OpenLevel(world, level);
            world.Seconds(1.5f);
        }
        ExpectItemsInTheirLanes("start view", onPlatforms, onGround);
        PressStart();
        ExpectItemsInTheirLanes("play view", onPlatforms, onGround);
    }
    EXPECT_GT(onPlatforms, 0) << "items on logs, stones and turtles were on screen";
    EXPECT_GT(onGround, 0) << "items on ground cells were on screen";

    // The look stands on the surface; the item itself stays where the tile holds it.
    for (PlatformTile* tile : engine::FindObjectsOfType<PlatformTile>()) {
        if (!tile->hasItem || !tile->currentItem) continue;
        EXPECT_FLOAT_EQ(tile->currentItem->transform().localPosition().y, 1);
        auto* look = tile->currentItem->GetComponent<ItemLook>();
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->standing());
        const engine::Renderer& shadow = *look->shadow;
        EXPECT_NEAR(shadow.transform().TransformPoint(shadow.shapes.at(0).center).y, tile->transform().position().y,
                    0.05f)
            << "the shadow lies on the tile";
    }
}

// A taken coin, heart or star goes where it was taken (it shrinks away) and is gone within a
// second; standing on its cell again gives nothing more.
TEST_F(ItemPictureTest, ATakenCoinHeartOrStarIsSeenGoingAndIsGone) {
    PressStart();
    auto* coins = Brio::Economy::CurrencyManager::Instance.Get();
    LivesManager* lives = LivesManager::Instance.Get();
    for (const char* kind : {"Coin", "Heart", "Star"}) {
        SCOPED_TRACE(kind);
        GameObject* item = AtTheFrog(kind);
        world.Frame();
        const float lying = BoundsOf(FacesOf(DrawListBuilder::Build(), *item)).area();
        ASSERT_GT(lying, 0) << "drawn where it lies";
        world.Frames(3);
        ASSERT_FALSE(item->GetComponent<engine::Collider>()->enabled()) << "taken";
        world.Seconds(0.15f);
        const float going = BoundsOf(FacesOf(DrawListBuilder::Build(), *item)).area();
        EXPECT_GT(going, 0) << "still seen going";
        EXPECT_LT(going, lying * 0.8f) << "shrinking away";
        world.Seconds(0.8f);
        EXPECT_TRUE(FacesOf(DrawListBuilder::Build(), *item).empty()) << "gone within a second";

        const int coinsBefore = coins->GetAmountOf(Brio::Economy::Currency::Coins);
        const int livesBefore = lives->CurrentLives();
        const engine::Vector3 cell = Frog().transform().position();
        Frog().transform().SetPosition(cell + engine::Vector3(0, 0, 1));
        world.Frames(3);
        Frog().transform().SetPosition(cell);
        world.Seconds(1.5f);
        EXPECT_EQ(coins->GetAmountOf(Brio::Economy::Currency::Coins), coinsBefore) << "nothing more to take";
        EXPECT_EQ(lives->CurrentLives(), livesBefore);
        EXPECT_TRUE(FacesOf(DrawListBuilder::Build(), *item).empty());
    }
}

// The spin before the flight is seen: the item turns where it was picked while it waits, and it
// shows nothing but itself once racked, each type inside its own slot.
TEST_F(ItemPictureTest, APickedItemSpinsThenSitsInsideItsSlotWithoutItsShadow) {
    PressStart();
    Match3Manager* rack = Match3Manager::Instance.Get();
    ASSERT_NE(rack, nullptr);
    std::vector<GameObject*> items;
    for (const char* type : {"Item_Lemon", "Item_Pear", "Item_Apple", "Item_Cherry", "Item_Grape", "Item_Plum"}) {
        SCOPED_TRACE(type);
        GameObject* item = AtTheFrog(type);
        world.Frames(2);
        ASSERT_FALSE(item->GetComponent<engine::Collider>()->enabled()) << "taken";
        const engine::Vector3 picked = item->transform().position();
        std::vector<std::vector<engine::Vector2>> spin;
        for (int i = 0; i < 4; ++i) {
            spin.push_back(Corners(FacesOf(DrawListBuilder::Build(), *item)));
            world.Frames(3);
        }
        EXPECT_EQ(item->transform().position(), picked) << "still where it was picked";
        int changed = 0;
        for (std::size_t i = 1; i < spin.size(); ++i) changed += Differ(spin[i], spin[i - 1]) ? 1 : 0;
        EXPECT_EQ(changed, 3) << "the spin is drawn in every frame it lasts";
        items.push_back(item);
        world.Seconds(1.2f);
    }

    const DrawList list = DrawListBuilder::Build();
    for (GameObject* item : items) {
        SCOPED_TRACE(item->name());
        const Slot* slot = nullptr;
        for (const auto& s : rack->slotList)
            if (s && s->itemParent.Get() == item->transform().parent()) slot = s.Get();
        ASSERT_NE(slot, nullptr) << "racked";
        const Bounds plate = BoundsOf(FacesOf(list, slot->gameObject().transform().Find("Plate")->gameObject()));
        const auto faces = FacesOf(list, *item);
        ASSERT_FALSE(faces.empty());
        for (const auto* face : faces) {
            const Bounds f = BoundsOf({face});
            EXPECT_TRUE(plate.Holds(f)) << face->renderer->gameObject().name() << " face " << f.x0 << ".." << f.x1
                                        << ", " << f.y0 << ".." << f.y1 << " slot " << plate.x0 << ".." << plate.x1
                                        << ", " << plate.y0 << ".." << plate.y1;
        }
        EXPECT_FALSE(item->GetComponent<ItemLook>()->shadow->enabled());
    }
}

// The looks' shortcuts (fitting to the lane only when the view or the item moved, taking the
// holder's surface without a ray, one late update round for all looks) draw every frame exactly as the plain computation does: the
// start view while the tiles fill, then the frog hopping on, the camera following it past items
// riding logs. Items off screen count too, by their models' poses.
TEST(ItemLookShortcutTest, TheShortcutsDrawWhatThePlainComputationDraws) {
    struct Film {
        std::vector<std::uint64_t> frames, models;
        int itemsOnLogs = 0;
        unsigned long long holderStands = 0;
    };
    const auto film = [](bool shortcuts) {
        ItemLook::fitOnlyOnChange = shortcuts;
        ItemLook::standByHolder = shortcuts;
        ItemLook::oneRound = shortcuts;
        const unsigned long long stands = ItemLook::holderStands;
        engine::testing::World world;
        picture::OpenStartScene(world);
        Film out;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            // A hop forward every half second, held for a frame.
            if (frame == 120) picture::PressStart();
            if (frame > 240 && frame % 30 == 10) world.PressKey(engine::KeyCode::UpArrow);
            if (frame > 240 && frame % 30 == 11) world.ReleaseKey(engine::KeyCode::UpArrow);
            // Now and then the oldest item goes (as a log takes its items away), the frame before
            // others move or stand.
            if (frame % 40 == 25)
                for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>())
                    if (item->GetComponent<ItemLook>()) {
                        engine::Destroy(&item->gameObject());
                        break;
                    }
            // And now and then one is carried a lane over, so its lane's far edge moves with it.
            if (frame % 40 == 5) {
                CollectibleObj* last = nullptr;
                for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>())
                    if (item->GetComponent<ItemLook>()) last = item;
                if (last)
                    last->transform().SetLocalPosition(last->transform().localPosition() + engine::Vector3(1, 0, 0));
            }
            world.Frame();
            out.frames.push_back(testing_picture::Digest(DrawListBuilder::Build()));
            std::uint64_t h = 1469598103934665603ull;
            for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>()) {
                const engine::Transform& model = *item->transform().GetChild(0);
                const engine::Vector3 pose[] = {model.localPosition(), model.localScale()};
                const auto* b = reinterpret_cast<const unsigned char*>(pose);
                for (std::size_t i = 0; i < sizeof pose; ++i) h = (h ^ b[i]) * 1099511628211ull;
            }
            out.models.push_back(h);
        }
        for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>())
            if (item->gameObject().GetComponentInParent<RiverPlatform>()) ++out.itemsOnLogs;
        out.holderStands = ItemLook::holderStands - stands;
        ItemLook::fitOnlyOnChange = true;
        ItemLook::standByHolder = true;
        ItemLook::oneRound = true;
        return out;
    };
    const Film plain = film(false), shortcuts = film(true);
    EXPECT_GT(plain.itemsOnLogs, 0) << "items rode logs";
    EXPECT_EQ(plain.holderStands, 0u);
    EXPECT_GT(shortcuts.holderStands, 20u) << "items on tiles and ground cells were laid without a ray";
    ASSERT_EQ(plain.frames.size(), shortcuts.frames.size());
    int moving = 0;
    for (std::size_t f = 0; f < plain.frames.size(); ++f) {
        ASSERT_EQ(plain.frames[f], shortcuts.frames[f]) << "frame " << f << " drawn differently";
        ASSERT_EQ(plain.models[f], shortcuts.models[f]) << "frame " << f << ": a model laid differently";
        moving += f > 0 && plain.frames[f] != plain.frames[f - 1] ? 1 : 0;
    }
    EXPECT_GT(moving, 60 * 4) << "the picture moved";
}

TEST_F(ItemPictureTest, AnItemWithNoLookOrNoSurfaceUnderItIsAContentError) {
    GameObject* go = GameObject::Create("Item_Banana");
    auto* item = go->AddComponent<CollectibleObj>();
    try {
        ItemLooks::Apply(*item, "Banana");
        FAIL() << "a kind without a look is refused";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), "rack/types/Banana.json");
        EXPECT_NE(std::string(e.what()).find("Banana"), std::string::npos);
    }

    // Far out over nothing: the item says where it is and draws no shadow floating in the air.
    GameObject* lost = engine::Instantiate(engine::Templates::Get("Item_Apple"));
    lost->transform().SetPosition({0, 0.5f, 500});
    world.Frame();
    EXPECT_TRUE(log.Contains("no tile or ground lane below it"));
    EXPECT_TRUE(log.Contains("Item_Apple"));
    EXPECT_FALSE(lost->GetComponent<ItemLook>()->shadow->enabled());
}
