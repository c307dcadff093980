/*
 * Covers the screens that end a level: the revive offer, declining it, restarting, going home, and
 * continuing after a win. SetUp adds a player, a lives manager and a fully wired lose screen to
 * the shared managers, while the win screen is built only by the test that needs it. Tests press
 * the real buttons and then read the coin balance, the stored loss count, the recorded analytics
 * and the scene that was requested.
 */
#include "engine/store/StoredSettings.h"
#include "src/screens/LoseScreenController.h"
#include "src/screens/WinScreenController.h"
#include "tests/screens/ScreensFixture.h"

using namespace screens_test;
using engine::StoredSettings;
using Kind = engine::RecordingAnalytics::Event::Kind;

namespace {

class LevelScreensTest : public ScreensTest {
protected:
    // The templates have to be registered before Get can find the frog and the lives manager. The
    // closing frame lets the new objects start before a test presses anything.
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterPlayerTemplates();
        engine::Instantiate(engine::Templates::Get("Frog"));
        lives = engine::Instantiate(engine::Templates::Get("LivesManager"))->GetComponent<LivesManager>();
        lose = MakeLoseScreen();
        world.Frame();
    }

    // The root is inactive while the fields are filled in and is switched on last. Can be called
    // again for a second screen beside the first.
    LoseScreenController* MakeLoseScreen() {
        GameObject* root = MakeObject("LoseScreen", false);
        auto* c = root->AddComponent<LoseScreenController>();
        c->reviveCost = 50;
        c->reviveScreen = MakeObject("Revive", false);
        c->loseScreen = MakeObject("Lose", false);
        c->confirmationScreen = MakeObject("Confirm", false);
        c->reviveButtonActive = MakeButton("ReviveActive");
        c->reviveButtonInactive = MakeButton("ReviveInactive");
        // Both revive buttons start hidden, so whichever one is visible later was shown by the
        // controller.
        c->reviveButtonActive->gameObject().SetActive(false);
        c->reviveButtonInactive->gameObject().SetActive(false);
        c->restartButton = MakeButton("Restart");
        c->closeReviveButton = MakeButton("CloseRevive");
        c->homeButton = MakeButton("Home");
        c->loseReasonTxt = MakeText("Reason");
        c->reviveCost1 = MakeText("Cost1");
        c->reviveCost2 = MakeText("Cost2");
        c->eolFrogAnimator = GameObject::Create("EndFrog")->AddComponent<engine::Animator>();
        c->sceneData = &gameScene;
        c->sceneDataHome = &homeScene;
        root->SetActive(true);
        return c;
    }
    WinScreenController* MakeWinScreen() {
        GameObject* root = MakeObject("WinScreen", false);
        auto* w = root->AddComponent<WinScreenController>();
        w->restartButton = MakeButton("Continue");
        w->winAmountTxt = MakeText("WinAmount");
        w->winAmount = 25;
        w->sceneData = &gameScene;
        root->SetActive(true);
        // The frame has to pass before the caller reads the reward text.
        world.Frame();
        return w;
    }
    static float Losses() { return StoredSettings::GetFloat("LossesInLevel", 0); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject().activeSelf(); }
    // Tests compare this pointer with the address of gameScene or homeScene, so it is the very
    // object that must match, not an equal name.
    static const Brio::SceneManagement::SceneData* Requested() {
        return Brio::SceneManagement::SceneAppManager::Instance->CurrentScene;
    }

    LivesManager* lives = nullptr;
    LoseScreenController* lose = nullptr;
};

}  // namespace

TEST_F(LevelScreensTest, TheReviveOfferNamesTheCauseAndOffersTheReviveOnlyToThoseWhoCanPay) {
    struct Case {
        int coins, cause;
        bool active;
        const char* reason;
    };
    // The revive costs 50, so 50 is just enough and 49 just too little. Causes 1 and 2 share one
    // text. All cases reuse the same screen, so each call must also hide the button the previous
    // case left visible.
    for (const Case& c : {Case{50, 0, true, "Out Of Lives"}, Case{49, 1, false, "Out Of Space"},
                          Case{51, 2, true, "Out Of Space"}}) {
        SetCoins(c.coins);
        lose->StartLoseUI(c.cause);
        EXPECT_TRUE(lose->reviveScreen->activeSelf());
        EXPECT_EQ(Shown(lose->reviveButtonActive), c.active) << c.coins;
        EXPECT_EQ(Shown(lose->reviveButtonInactive), !c.active) << c.coins;
        EXPECT_EQ(lose->loseReasonTxt->text, c.reason);
        EXPECT_EQ(lose->reviveCost1->text, "50");
        EXPECT_EQ(lose->reviveCost2->text, "50");
    }
}

TEST_F(LevelScreensTest, ARevivePaysBeforeTheReviveWaitsAndARevivedLevelPlaysOn) {
    SetCoins(60);
    // Brings the lives manager into the losing state that a revive has to end. If that state isn't
    // reached, the remaining checks mean nothing, hence the ASSERT.
    lives->StartCoroutine(lives->GameOver(0));
    world.Seconds(2);
    ASSERT_TRUE(lives->losing);
    lose->StartLoseUI(0);
    lose->reviveButtonActive->Click();
    // 60 coins minus the cost of 50.
    EXPECT_EQ(Coins(), 10) << "charged at the press";
    EXPECT_TRUE(lives->losing) << "the revive routine is still waiting";
    EXPECT_FALSE(lose->reviveScreen->activeSelf());
    EXPECT_FALSE(Shown(lose->reviveButtonActive));
    world.Seconds(0.6f);
    EXPECT_FALSE(lives->losing);
    EXPECT_EQ(AnalyticsCount(Kind::Custom, "Revive_4"), 1);
    EXPECT_EQ(Losses(), 0) << "a revive is not a restart";
}

TEST_F(LevelScreensTest, AReviveWhoseCoinsWentMeanwhileChargesNothing) {
    SetCoins(50);
    lose->StartLoseUI(0);
    // The offer was made at 50 coins, but the balance is lower by the time of the press. The click
    // must check it again, switch to the inactive button and leave the offer open.
    SetCoins(20);
    lose->reviveButtonActive->Click();
    EXPECT_EQ(Coins(), 20);
    EXPECT_TRUE(Shown(lose->reviveButtonInactive));
    EXPECT_TRUE(lose->reviveScreen->activeSelf());
}

TEST_F(LevelScreensTest, DecliningReportsTheFailureOnceAndARestartCountsTheLossAndReloadsTheSameLevel) {
    lose->StartLoseUI(0);
    lose->closeReviveButton->Click();
    EXPECT_FALSE(lose->reviveScreen->activeSelf());
    EXPECT_TRUE(lose->loseScreen->activeSelf());
    EXPECT_EQ(AnalyticsCount(Kind::LevelFinished, "4"), 1);

    lose->restartButton->Click();
    lose->restartButton->Click();  // a second press before the scene goes
    EXPECT_EQ(Losses(), 1);
    EXPECT_EQ(AnalyticsCount(Kind::Custom, "Restart_4"), 1);
    EXPECT_EQ(AnalyticsCount(Kind::LevelFinished, "4"), 1) << "no second failure report";
    EXPECT_EQ(Requested(), &gameScene);
    // The level index has not moved on, so the reload brings up the same level.
    EXPECT_EQ(Levels().LevelIndex(), 0);

    // A second screen plays the part of the one in the next level. The first has already used its
    // restart, so the loop skips it and reloads only the new one, whose loss adds to the stored 1.
    MakeLoseScreen();
    world.Frame();
    for (auto* screen : engine::FindObjectsOfType<LoseScreenController>())
        if (screen != lose) screen->Reload();
    EXPECT_EQ(Losses(), 2) << "the next level's restart counts on";
}

TEST_F(LevelScreensTest, GoingHomeLeavesTheLossCountAlone) {
    StoredSettings::SetFloat("LossesInLevel", 3);
    lose->homeButton->Click();
    EXPECT_EQ(Requested(), &homeScene);
    EXPECT_EQ(Losses(), 3);
}

TEST_F(LevelScreensTest, ContinuingAfterAWinPaysTheRewardOnceClearsTheLossesAndReloads) {
    SetCoins(5);
    // Starts above zero so that clearing the count can be seen.
    StoredSettings::SetFloat("LossesInLevel", 2);
    WinScreenController* win = MakeWinScreen();
    EXPECT_EQ(win->winAmountTxt->text, "+25");
    win->restartButton->Click();
    win->restartButton->Click();
    // 5 + 25. Paying at both presses would have given 55.
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Losses(), 0);
    EXPECT_EQ(Requested(), &gameScene);
}
