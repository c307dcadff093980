#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "app/templates/SlotLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/economy/CurrencyManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/PlayerHop.h"
#include "src/powerups/PowerUp.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/Slot.h"
#include "tests/app/PictureDigest.h"
#include "tests/app/PictureFixture.h"

using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;
using engine::GameObject;
using frontend::DrawList;
using frontend::DrawListBuilder;

namespace {

using picture::Bounds;
using picture::Under;

std::vector<Bounds> FacesOf(const DrawList& list, const GameObject& root) {
    std::vector<Bounds> out;
    for (const auto& item : list.items)
        if (auto* p = std::get_if<DrawList::Polygon>(&item);
            p && p->renderer && Under(&p->renderer->transform(), root)) {
            Bounds b;
            for (int i = 0; i < p->count; ++i) b.Add(p->points[i]);
            out.push_back(b);
        }
    return out;
}

Bounds Around(const std::vector<Bounds>& faces) {
    Bounds all;
    for (const Bounds& b : faces) all.Add({b.x0, b.y0}), all.Add({b.x1, b.y1});
    return all;
}

// The last level (both power-ups unlocked), played in the window's 9:16 shape.
class RackPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture::OpenStartScene(world);
        picture::OpenLevel(world, 4);
        picture::PressStart();
        world.Seconds(2);
        rack = Match3Manager::Instance.Get();
        coins = CurrencyManager::Instance.Get();
        for (PowerUp* p : engine::FindObjectsOfType<PowerUp>())
            (p->currency == Currency::Magnets ? magnet : extraSlot) = p;
        ASSERT_TRUE(rack && coins && magnet && extraSlot);
        ASSERT_FALSE(magnet->locked());
        ASSERT_FALSE(extraSlot->locked());
    }

    // Sets the balance and both stocks, as a player would hold them.
    void Hold(int balance, int magnets, int extraSlots) {
        for (auto [currency, amount] :
             {std::pair{Currency::Coins, balance}, {Currency::Magnets, magnets}, {Currency::ExtraSlots, extraSlots}}) {
            coins->SpendCurrency(currency, coins->GetAmountOf(currency));
            coins->AddCurrency(currency, amount);
        }
    }
    // Whether the drawing shows the button's buyable (or usable) look: a quad in its own tint.
    static bool DrawnActive(const DrawList& list, const PowerUp& p) {
        const engine::Color tint = p.activeButton->gameObject().GetComponent<engine::Image>()->color;
        for (const auto& item : list.items)
            if (const auto* q = std::get_if<DrawList::Quad>(&item);
                q && q->color.r == tint.r && q->color.g == tint.g && q->color.b == tint.b)
                return true;
        return false;
    }
    void Pick(const char* type) {
        GameObject* item = engine::Instantiate(engine::Templates::Get(type));
        item->transform().SetPosition(PlayerHop::Instance->transform().position());
        world.Seconds(1.2f);
    }

    engine::testing::World world;
    engine::LogCapture log;
    Match3Manager* rack = nullptr;
    CurrencyManager* coins = nullptr;
    PowerUp* magnet = nullptr;
    PowerUp* extraSlot = nullptr;
};

}  // namespace

// Seven slots inside the frame, then eight once the extra slot is open: every face of every slot
// inside the frame, the items in them too, and nothing of the rack off the screen.
TEST_F(RackPictureTest, TheFrameHoldsEverySlotThatIsOpen) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    Bounds screen;
    screen.Add({0, 0}), screen.Add({w, h});
    engine::Transform* slots = rack->slotsParent.Get();
    GameObject& root = slots->parent()->gameObject();
    GameObject& back = slots->parent()->Find("Back")->gameObject();
    for (const char* type : {"Item_Lemon", "Item_Pear", "Item_Apple", "Item_Cherry", "Item_Grape", "Item_Plum"})
        Pick(type);
    ASSERT_EQ(rack->slotsFilled(), 6);
    for (int open : {7, 8}) {
        SCOPED_TRACE(std::to_string(open) + " slots");
        if (open == 8) {
            Hold(0, 0, 1);
            ASSERT_TRUE(extraSlot->activeButton->Click());
            world.Seconds(1);  // the rack's shrink and shift
            Pick("Item_Lemon");
            ASSERT_EQ(rack->slotsFilled(), 7);
        }
        const DrawList list = DrawListBuilder::Build();
        const Bounds frame = Around(FacesOf(list, back));
        ASSERT_FALSE(frame.empty());
        EXPECT_TRUE(screen.Holds(Around(FacesOf(list, root)))) << "the rack is on the screen";
        int drawn = 0;
        for (int i = 0; i < slots->childCount(); ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            const auto faces = FacesOf(list, slots->GetChild(i)->gameObject());
            if (faces.empty()) continue;
            ++drawn;
            for (const Bounds& f : faces)
                EXPECT_TRUE(frame.Holds(f)) << f.x0 << ".." << f.x1 << " in " << frame.x0 << ".." << frame.x1;
        }
        EXPECT_EQ(drawn, open);
    }
}

// A purchase that leaves too few coins for a power-up greys that button out before the frame is
// drawn, for either power-up; a stock gained elsewhere shows at once too.
TEST_F(RackPictureTest, AButtonShowsAtOnceWhetherItCanStillBeBoughtOrUsed) {
    // Enough for both, and too little for the other after the purchase. The extra slot is one use
    // a level, so it is bought last.
    struct Case {
        const char* bought;
        int balance;
    } cases[] = {{"magnet", 349}, {"extra slot", 224}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("buying the ") + c.bought);
        PowerUp& bought = std::string(c.bought) == "magnet" ? *magnet : *extraSlot;
        PowerUp& other = &bought == magnet ? *extraSlot : *magnet;
        Hold(c.balance, 0, 0);
        world.Frame();

        ASSERT_TRUE(DrawnActive(DrawListBuilder::Build(), other)) << "buyable before";
        ASSERT_TRUE(bought.activeButton->Click());
        ASSERT_LT(coins->GetAmountOf(Currency::Coins), other.coinCost) << "bought";

        // The same frame: drawn straight after the tap, before any further step.
        EXPECT_FALSE(DrawnActive(DrawListBuilder::Build(), other)) << "greyed out at once";
        EXPECT_TRUE(other.inactiveButton->gameObject().activeSelf());

        // One of the other's own, gained away from its button: usable again at once.
        coins->AddCurrency(other.currency, 1);
        EXPECT_TRUE(DrawnActive(DrawListBuilder::Build(), other)) << "usable from stock";
        world.Seconds(2);  // the tapped button takes taps again
    }

    // A button switched off while the balance changes shows the change when it is back.
    Hold(500, 0, 0);
    world.Frame();
    magnet->gameObject().SetActive(false);
    coins->SpendCurrency(Currency::Coins, 450);
    world.Frame();
    magnet->gameObject().SetActive(true);
    EXPECT_FALSE(DrawnActive(DrawListBuilder::Build(), *magnet)) << "caught up on being shown";
    coins->AddCurrency(Currency::Coins, 200);
    EXPECT_TRUE(DrawnActive(DrawListBuilder::Build(), *magnet)) << "and follows the balance again";
}

// Putting a racked item on the line of sight only when that line changed draws every frame
// exactly as putting it there every frame does: items flying in, the extra slot opening (the rack
// shrinks and shifts), the frog hopping (the camera follows) and the window narrowed for a while.
TEST(RackLookShortcutTest, PlacingOnlyOnChangeDrawsWhatPlacingEveryFrameDraws) {
    const auto film = [](bool onChange) {
        SlotLook::placeOnlyOnChange = onChange;
        engine::testing::World world;
        picture::OpenStartScene(world);
        picture::OpenLevel(world, 4);
        picture::PressStart();
        world.Seconds(2);
        std::vector<std::uint64_t> frames;
        const char* types[] = {"Item_Lemon", "Item_Pear", "Item_Apple", "Item_Cherry"};
        for (int frame = 0; frame < 60 * 8; ++frame) {
            if (frame % 60 == 0 && frame / 60 < 4) {
                GameObject* item = engine::Instantiate(engine::Templates::Get(types[frame / 60]));
                item->transform().SetPosition(PlayerHop::Instance->transform().position());
            }
            if (frame == 250) {
                auto* coins = CurrencyManager::Instance.Get();
                coins->AddCurrency(Currency::ExtraSlots, 1);
                for (PowerUp* p : engine::FindObjectsOfType<PowerUp>())
                    if (p->currency == Currency::ExtraSlots) p->activeButton->Click();
            }
            if (frame == 330) world.PressKey(engine::KeyCode::UpArrow);
            if (frame == 331) world.ReleaseKey(engine::KeyCode::UpArrow);
            if (frame == 360) engine::Screen::SetSize(900, 1920);
            if (frame == 400) engine::Screen::SetSize(1080, 1920);
            world.Frame();
            frames.push_back(testing_picture::Digest(DrawListBuilder::Build()));
        }
        SlotLook::placeOnlyOnChange = true;
        return frames;
    };
    const std::vector<std::uint64_t> everyFrame = film(false), onChange = film(true);
    ASSERT_EQ(everyFrame.size(), onChange.size());
    int moving = 0;
    for (std::size_t f = 0; f < everyFrame.size(); ++f) {
        ASSERT_EQ(everyFrame[f], onChange[f]) << "frame " << f << " drawn differently";
        moving += f > 0 && everyFrame[f] != everyFrame[f - 1] ? 1 : 0;
    }
    EXPECT_GT(moving, 60 * 4) << "the picture moved";
}
