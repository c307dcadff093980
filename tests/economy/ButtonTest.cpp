/*
 * Checks currency buttons end to end: a buy button is built over a live currency manager, clicked,
 * and judged by its state, price text, balances and purchase reports. The fixture makes the
 * manager first, then MakeButton assembles a button under a wake scope and runs one frame so that
 * it has started before a test looks at it. Balances change either through the manager's
 * AddCurrency, which raises events the button follows, or by writing the record directly, which
 * leaves the button stale on purpose. Every result of a purchase attempt lands in one shared list,
 * in order.
 */
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/economy/FreeCurrencyButton.h"
#include "src/economy/NormalCurrencyButton.h"
#include "tests/economy/EconomyFixture.h"

using namespace economy_test;
using namespace Brio::Economy::Buttons;
using engine::GameObject;

namespace {

class ButtonTest : public EconomyTest {
protected:
    CurrencyManager* manager = nullptr;
    // Buttons hold a plain pointer to this template, so it lives in the fixture and outlasts the
    // body of each test. The copy it makes is found again by the name "Sparkle".
    engine::Template sparkle{"Sparkle", [] { return GameObject::Create("Sparkle"); }};
    // One entry per purchase attempt, true when bought and false when refused, so the tests can
    // tell a refusal from no reaction at all.
    std::vector<bool> purchases;

    void SetUp() override {
        EconomyTest::SetUp();
        // Magnets must be listed before the manager is made, because a currency without a settings
        // entry has no record and GetCurrencyData would return null for it.
        currencies.currencySettings.push_back({Currency::Magnets, 0, false, 0});
        manager = MakeManager();
    }
    // Writes the record itself, so no currency event is raised and a button that already exists
    // keeps its old state until something else updates it.
    void SetCoins(int n) { manager->GetCurrencyData(Currency::Coins)->_amount = n; }

    // A buy button with an Active and an Inactive child and a price text; started by one frame.
    template <class B>
    B* MakeButton(int price, std::vector<std::function<bool()>> conditions = {}) {
        B* buy;
        {
            // Components added inside this scope wake when it closes, so the button finds its
            // price, texts, conditions and listener already in place.
            engine::WakeScope scope;
            auto* owner = GameObject::Create("Buy");
            auto* states = owner->AddComponent<MultipleImageButton>();
            // The order fixes the indexes: ButtonsData[0] is the Active child and ButtonsData[1]
            // the Inactive one, which the first test relies on.
            for (ButtonState s : {ButtonState::Active, ButtonState::Inactive}) {
                auto* child = GameObject::Create(ToString(s));
                child->transform().SetParent(&owner->transform(), false);
                ImageButtonData data;
                data.state = s;
                data.button = child->AddComponent<engine::Button>();
                states->ButtonsData.push_back(std::move(data));
            }
            buy = owner->AddComponent<B>();
            buy->price = price;
            buy->pricesTexts = {owner->AddComponent<engine::Text>()};
            buy->purchaseFeedback = &sparkle;
            // These must be in the list before the button wakes, since the button appends its own
            // balance test behind them.
            buy->BuyConditions = std::move(conditions);
            buy->OnPurchase.Subscribe([this](bool bought) { purchases.push_back(bought); });
        }
        // Runs the start step, after which the shown state and price text match the current
        // balance.
        world.Frame();
        return buy;
    }
    static ButtonState Shown(CurrencyButton* b) { return b->button->state; }
    // Clicks the child that belongs to the current state, as a player could only reach the visible
    // one. A click in the Inactive state therefore tests the refusal path.
    static void Click(CurrencyButton* b) {
        ImageButtonData* shown = b->button->GetStateButton(Shown(b));
        shown->button->Click();
    }
    static std::string PriceText(CurrencyButton* b) { return b->pricesTexts[0]->text; }
};

}  // namespace

TEST_F(ButtonTest, ANormalButtonBuysWhileTheBalanceCoversThePriceAndLocksAfter) {
    SetCoins(3);
    auto* buy = MakeButton<NormalCurrencyButton>(3);
    // A balance equal to the price is enough: 3 coins against a price of 3 leaves 0, which then
    // locks the button.
    EXPECT_EQ(Shown(buy), ButtonState::Active);
    EXPECT_TRUE(buy->button->ButtonsData[0].button->gameObject().activeSelf());
    EXPECT_FALSE(buy->button->ButtonsData[1].button->gameObject().activeSelf());
    EXPECT_EQ(PriceText(buy), "3");

    Click(buy);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 0);
    EXPECT_EQ(Shown(buy), ButtonState::Inactive);
    EXPECT_EQ(purchases, std::vector<bool>{true});
    ASSERT_NE(GameObject::Find("Sparkle"), nullptr);
    // The two waits add up to 2.1 seconds and straddle the two second lifetime: the copy is still
    // there at 1.9 and gone afterwards.
    world.Seconds(1.9f);
    EXPECT_NE(GameObject::Find("Sparkle"), nullptr);
    world.Seconds(0.2f);
    EXPECT_EQ(GameObject::Find("Sparkle"), nullptr) << "the feedback copy lives two seconds";

    Click(buy);  // the Inactive child refuses
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 0);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(purchases, (std::vector<bool>{true, false}));
}

TEST_F(ButtonTest, TheStateFollowsBalanceEventsOfItsOwnCurrencyOnly) {
    SetCoins(2);
    auto* buy = MakeButton<NormalCurrencyButton>(3);
    EXPECT_EQ(Shown(buy), ButtonState::Inactive);
    Click(buy);
    EXPECT_EQ(purchases, std::vector<bool>{false});
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 2);

    // This goes through the manager, so 2 + 1 = 3 reaches the price and the event turns the button
    // Active without a manual update.
    manager->AddCurrency(Currency::Coins, 1);
    EXPECT_EQ(Shown(buy), ButtonState::Active);
    manager->GetCurrencyData(Currency::Coins)->_amount = 0;  // silently: no event
    // The button would turn Inactive if it reacted here, because its coins are now 0. Staying
    // Active shows that it filters events by currency.
    manager->AddCurrency(Currency::Spin, 1);
    EXPECT_EQ(Shown(buy), ButtonState::Active) << "another currency does not update it";

    // A price of 0 is covered by a balance of 0, so the button stays Active even though SetPrice
    // redraws it.
    buy->SetPrice(0);
    EXPECT_EQ(PriceText(buy), "0");
    EXPECT_EQ(Shown(buy), ButtonState::Active);
}

TEST_F(ButtonTest, AClickOnAStaleActiveStateRefusesWhatTheBalanceCannotPay) {
    SetCoins(3);
    // Captured by reference, so the test can flip the condition later without telling the button.
    bool open = true;
    auto* normal = MakeButton<NormalCurrencyButton>(3, {[&] { return open; }});
    ASSERT_EQ(Shown(normal), ButtonState::Active);
    SetCoins(1);  // silently: no event, the button still shows Active
    Click(normal);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 1);
    EXPECT_EQ(purchases, std::vector<bool>{false});
    EXPECT_EQ(Shown(normal), ButtonState::Inactive) << "the refused click redraws the state";

    SetCoins(3);
    // SetCoins raised no event, so the button has to be refreshed by hand to get back to Active
    // before the second half.
    normal->UpdateButton();
    open = false;  // a condition turned false without an event
    Click(normal);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 3);
    EXPECT_EQ(purchases, (std::vector<bool>{false, false}));
    // Neither refusal may play the purchase feedback.
    EXPECT_EQ(GameObject::Find("Sparkle"), nullptr);
}

TEST_F(ButtonTest, AFreeBalanceBelowTheFreePriceIsNotEnoughAndIsNeverSpentNegative) {
    // One row gives the balances before the attempt, what the button shows for them, and the
    // balances and report after it.
    struct Case {
        int free, coins;
        ButtonState shown;
        const char* text;
        int freeAfter, coinsAfter;
        bool bought;
    };
    // Free price 3 in magnets, normal price 5 in coins.
    const Case cases[] = {
        {3, 0, ButtonState::Active, "3", 0, 0, true},    // the free balance holds the free price
        {2, 0, ButtonState::Inactive, "5", 2, 0, false}, // short of it, and no coins
        {2, 5, ButtonState::Active, "5", 2, 0, true},    // short of it: the paid price applies
        {0, 4, ButtonState::Inactive, "5", 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.coins) + " coins");
        // The list belongs to the fixture, so without this each case would also see the reports of
        // the cases before it.
        purchases.clear();
        auto* freeRoot = GameObject::Create("FreeRoot");
        auto* buy = MakeButton<FreeCurrencyButton>(5);
        // The free price fields are set after the button has started, so nothing shows them until
        // UpdateButton runs below.
        buy->freeCurrency = Currency::Magnets;
        buy->freePrice = 3;
        buy->freeCurrencyRoots = {freeRoot};
        manager->GetCurrencyData(Currency::Magnets)->_amount = c.free;
        SetCoins(c.coins);
        buy->UpdateButton();
        EXPECT_EQ(Shown(buy), c.shown);
        EXPECT_EQ(PriceText(buy), c.text);
        // The free root follows the free price alone: with 2 magnets against 3 it is hidden even
        // when 5 coins make the button Active.
        EXPECT_EQ(freeRoot->activeSelf(), c.free >= 3);
        buy->Buy();  // as a click on a stale Active state would
        EXPECT_EQ(manager->GetAmountOf(Currency::Magnets), c.freeAfter);
        EXPECT_EQ(manager->GetAmountOf(Currency::Coins), c.coinsAfter);
        EXPECT_EQ(purchases, std::vector<bool>{c.bought});
        // Removes the button at once, so the next case starts without an earlier button still
        // reacting to the same manager.
        engine::DestroyImmediate(&buy->gameObject());
    }
}

TEST_F(ButtonTest, AConditionAddedByOtherCodeKeepsTheButtonInactive) {
    SetCoins(100);
    bool open = false;
    auto* buy = MakeButton<NormalCurrencyButton>(3, {[&] { return open; }});
    EXPECT_EQ(Shown(buy), ButtonState::Inactive);
    // One condition was passed in and the button added its balance test, hence two.
    EXPECT_EQ(buy->BuyConditions.size(), 2u) << "the balance test comes after the others";
    open = true;
    // Flipping the flag raises no event. The extra coin is not needed to pay the price of 3; its
    // event is what makes the button test its conditions again.
    manager->AddCurrency(Currency::Coins, 1);
    EXPECT_EQ(Shown(buy), ButtonState::Active);
}

TEST_F(ButtonTest, AFreeButtonSpendsTheFreeCurrencyFirstThenTheNormalPrice) {
    manager->GetCurrencyData(Currency::Magnets)->_amount = 1;
    SetCoins(0);
    auto* freeRoot = GameObject::Create("FreeRoot");
    auto* normalRoot = GameObject::Create("NormalRoot");
    auto* buy = MakeButton<FreeCurrencyButton>(5);
    // Fields of the free price, then a fresh update as its start step would make.
    buy->freeCurrency = Currency::Magnets;
    // One magnet pays exactly one free purchase, so the first click uses it up and the button must
    // fall back to 5 coins.
    buy->freePrice = 1;
    buy->freeCurrencyRoots = {freeRoot};
    buy->normalCurrencyRoots = {normalRoot};
    buy->UpdateButton();
    EXPECT_TRUE(freeRoot->activeSelf());
    EXPECT_FALSE(normalRoot->activeSelf());
    EXPECT_EQ(PriceText(buy), "1");
    EXPECT_EQ(Shown(buy), ButtonState::Active);

    Click(buy);
    EXPECT_EQ(manager->GetAmountOf(Currency::Magnets), 0);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 0);
    EXPECT_FALSE(freeRoot->activeSelf());
    EXPECT_TRUE(normalRoot->activeSelf());
    EXPECT_EQ(PriceText(buy), "5");
    EXPECT_EQ(Shown(buy), ButtonState::Inactive) << "free balance 0 and coins below the price";

    Click(buy);
    EXPECT_EQ(purchases, (std::vector<bool>{true, false}));

    // The coins reach the normal price of 5, so the event reopens the button and the last click
    // takes coins, not magnets.
    manager->AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(Shown(buy), ButtonState::Active);
    Click(buy);
    EXPECT_EQ(manager->GetAmountOf(Currency::Coins), 0);
}
