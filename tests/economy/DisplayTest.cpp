/*
 * Checks that currency displays turn balance changes into text and icons. The fixture creates one
 * manager, MakeDisplay puts a label and a display on one object, and the tests change balances
 * through the manager and then read the label back. The animated display also needs world time to
 * pass, so its tests step frames between a change and the check. The icon test changes no balance
 * and reads the view data listed in the mode settings.
 */
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/tweening/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/economy/AnimatedCurrencyDisplay.h"
#include "src/economy/CurrencyIconDisplay.h"
#include "src/economy/CurrencyViewData.h"
#include "src/economy/StaticCurrencyDisplay.h"
#include "tests/economy/EconomyFixture.h"

using namespace economy_test;
using namespace Brio::Economy::Display;

namespace {

class DisplayTest : public EconomyTest {
protected:
    CurrencyManager* manager = nullptr;
    void SetUp() override {
        EconomyTest::SetUp();
        manager = MakeManager();
    }
    template <class D>
    D* MakeDisplay(Currency currency, engine::Text** text) {
        // Waking is held back until this scope ends on return, so the display already knows its
        // currency when it wakes.
        engine::WakeScope scope;
        auto* object = engine::GameObject::Create("Display");
        *text = object->AddComponent<engine::Text>();
        auto* display = object->AddComponent<D>();
        display->currency = currency;
        return display;
    }
    // std::stoi stops at the first character that is not a digit, so this suits balances below
    // 1,000: "1,500" would read as 1.
    static int Shown(const engine::Text* text) { return std::stoi(text->text); }
};

}  // namespace

TEST_F(DisplayTest, TheStaticDisplayFollowsEveryUpdateOfItsOwnCurrency) {
    // Written straight into the data before the display exists, so the first text has to come from
    // the balance itself and not from an event.
    manager->GetCurrencyData(Currency::Coins)->_amount = 1500;
    engine::Text* text = nullptr;
    MakeDisplay<StaticCurrencyDisplay>(Currency::Coins, &text);
    EXPECT_EQ(text->text, "1,500") << "1,000 to 9,999 are written in full with a group separator";

    manager->AddCurrency(Currency::Coins, 10'000);
    EXPECT_EQ(text->text, "11.5K");
    manager->AddCurrency(Currency::Spin, 5);
    manager->SpendCurrency(Currency::Spin, 1);
    EXPECT_EQ(text->text, "11.5K") << "another currency leaves it alone";
    manager->ResetCurrency(Currency::Coins, false);
    EXPECT_EQ(text->text, "11.5K") << "a silent reset shows at the next event";
    manager->ResetCurrency(Currency::Coins, true);
    EXPECT_EQ(text->text, "0");
    // A spend at zero is not refused: 0 - 3 leaves a balance of -3, and the sign must show.
    manager->SpendCurrency(Currency::Coins, 3);
    EXPECT_EQ(text->text, "-3");
}

TEST_F(DisplayTest, TheAnimatedDisplayCountsToTheNewBalanceAndFiresItsTrigger) {
    manager->GetCurrencyData(Currency::Coins)->_amount = 100;
    engine::Text* text = nullptr;
    auto* display = MakeDisplay<AnimatedCurrencyDisplay>(Currency::Coins, &text);
    // This animator has no controller, so no transition consumes the triggers and GetBool can
    // still read them after the event.
    auto* anim = display->gameObject().AddComponent<engine::Animator>();
    display->anim = anim;
    display->gainTrigger = "Gain";
    display->lossTrigger = "Loss";
    display->increasingDuration = 1;
    display->easing = engine::Ease::Linear;
    world.Frame();
    EXPECT_EQ(text->text, "100");

    manager->AddCurrency(Currency::Coins, 50);
    EXPECT_TRUE(anim->GetBool("Gain"));
    EXPECT_FALSE(anim->GetBool("Loss"));
    // The target jumps to 100 + 50 at once; only the text lags behind.
    EXPECT_EQ(display->currentAmount, 150);
    // Half of a linear one-second count from 100 to 150 is about 125; the bounds leave room for
    // frame steps.
    world.Seconds(0.5f);
    EXPECT_GT(Shown(text), 115);
    EXPECT_LT(Shown(text), 135);

    // A spend during the count restarts it from the earlier target, not from the number on screen.
    manager->SpendCurrency(Currency::Coins, 30);
    EXPECT_TRUE(anim->GetBool("Loss"));
    world.Frame();
    // One frame into the way from 150 down to 120 the text is still near 150. A restart from the
    // number on screen, about 125, would fail here.
    EXPECT_GE(Shown(text), 148);
    world.Seconds(1.1f);
    EXPECT_EQ(text->text, "120");

    manager->ResetCurrency(Currency::Coins, true);
    manager->AddCurrency(Currency::Spin, 1);
    world.Seconds(1.1f);
    EXPECT_EQ(text->text, "120") << "updates without a gain or spend of its currency are ignored";
}

TEST_F(DisplayTest, ACountLeftRunningByADestroyedDisplayDoesNotTouchTheText) {
    // The label sits on its own object, so it outlives the display and can still be read
    // afterwards.
    auto* holder = engine::GameObject::Create("Label");
    auto* text = holder->AddComponent<engine::Text>();
    AnimatedCurrencyDisplay* display;
    {
        engine::WakeScope scope;
        display = engine::GameObject::Create("Counter")->AddComponent<AnimatedCurrencyDisplay>();
        display->displayText = text;
        display->increasingDuration = 1;
    }
    world.Frame();
    manager->AddCurrency(Currency::Coins, 100);
    world.Seconds(0.3f);
    engine::Destroy(&display->gameObject());
    world.Frame();  // gone at the end of this frame
    const std::string before = text->text;
    // Long enough for the one-second count to have ended, so a count still running would have
    // changed the label by now.
    world.Seconds(1.2f);
    EXPECT_NE(before, "100");
    EXPECT_EQ(text->text, before);
}

TEST_F(DisplayTest, TheIconDisplayShowsTheModesIconAndKeepsItsSpriteWhenThereIsNone) {
    engine::Sprite coin("Coin"), spin("Spin"), placeholder("Placeholder");
    CurrencyViewData views;
    views.currencyViews = {{Currency::Coins, &coin}, {Currency::Spin, &spin}};
    // The list holds a pointer to the local views, so the entry has to go before this function
    // ends. Removing it also sets up the last case.
    modeSettings.AllSettings.push_back(&views);
    // The scope ends as the lambda returns, so the caller reads the sprite after the display has
    // woken and looked for its icon.
    auto make = [&](Currency c) {
        engine::WakeScope scope;
        auto* object = engine::GameObject::Create("Icon");
        auto* image = object->AddComponent<engine::Image>();
        image->sprite = &placeholder;
        object->AddComponent<CurrencyIconDisplay>()->currency = c;
        return image;
    };
    EXPECT_EQ(make(Currency::Spin)->sprite, &spin);
    engine::LogCapture log;
    EXPECT_EQ(make(Currency::Shield)->sprite, &placeholder);
    EXPECT_TRUE(log.Contains("Failed to get CurrencyView with type Shield."));
    modeSettings.AllSettings.pop_back();
    EXPECT_EQ(make(Currency::Coins)->sprite, &placeholder) << "a mode without icon data";
}
