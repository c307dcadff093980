/*
 * Runs the lives manager through damage, respawn, game over, revive, hearts and landing checks,
 * and reads the results from the counter text, the warning objects, the lose event and the
 * recorded analytics. Damage, game over and revive are coroutines hosted by a separate component,
 * so a test starts one and then advances simulated time before it looks. The waits build on the
 * fixture's animationTime and respawnDelay, 0.5 s each. Callbacks registered in SetUp store the
 * lose causes and the number of analytics events at that moment, which lets a test prove the order
 * of screen and report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/RecordingAnalytics.h"
#include "tests/player/PlayerFixture.h"

using engine::Vector3;

namespace {

// What a hazard is to the lives manager: a component that hosts its damage routine.
struct Hazard : engine::Component {};

class LivesTest : public PlayerFixture {
public:
    void SetUp() override {
        // Has to come first: it creates the lives manager that the lines below wire up.
        PlayerFixture::SetUp();
        // The 7 comes back as the suffix of the analytics ids, as in "Fail_Lives_7".
        WithShownLevel(7);
        hazard = engine::GameObject::Create("Crab")->AddComponent<Hazard>();
        livesWarning = engine::GameObject::Create("LivesWarning");
        livesWarning->SetActive(false);
        lives->livesWarning = livesWarning;
        lives->OnStartLoseUI.Subscribe([this](int cause) {
            loseUi.push_back(cause);
            // Counted inside the callback, so 0 means the screen opened before the report and 1
            // means after it.
            eventsAtLoseUi = CustomEvents().size();
        });
        lives->OnClearRack.Subscribe([this] { ++rackClears; });
        world.Frame();
    }
    // The opening part of the routine runs within this call: the collider is already off before
    // any time passes.
    void Damage(int code) { hazard->StartCoroutine(lives->DoDamage(code)); }
    // Damage, then the whole death and respawn: animation, effect, delay and the 0.5 s return.
    void DamageAndRespawn(int code) {
        Damage(code);
        // With the fixture's timings this is 0.02 + 0.5 + 0.5 + 0.55 = 1.57 s, just past the
        // return of input at about 1.5 s.
        world.Seconds(0.02f + lives->animationTime + lives->respawnDelay + 0.55f);
    }
    // Keeps the recorded order and drops events of other kinds, so a test can compare the whole
    // list and catch an extra or swapped report.
    std::vector<std::string> CustomEvents() const {
        std::vector<std::string> ids;
        for (const auto& e : engine::RecordingAnalytics::Current().Events())
            if (e.kind == engine::RecordingAnalytics::Event::Kind::Custom) ids.push_back(e.name);
        return ids;
    }
    Hazard* hazard = nullptr;
    engine::GameObject* livesWarning = nullptr;
    std::vector<int> loseUi;
    // Also 0 when the lose event never came, so check loseUi before relying on it.
    size_t eventsAtLoseUi = 0;
    int rackClears = 0;
};

}  // namespace

TEST_F(LivesTest, ThreeDamagesRespawnTwiceThenLoseAllLives) {
    EXPECT_EQ(counterText->text, "3");
    hop->MoveVertical(1);  // somewhere other than the start
    world.Seconds(0.2f);

    Damage(8);
    EXPECT_FALSE(hop->playerCollider->enabled());
    EXPECT_TRUE(hop->isRespawning);
    world.Seconds(0.02f);
    EXPECT_EQ(lives->CurrentLives(), 2);
    EXPECT_EQ(counterText->text, "2");
    // About 1.02 s after the hit: the frog is back at the start but still blocked.
    world.Seconds(lives->animationTime + lives->respawnDelay);
    ExpectNear(FrogPos(), lives->respawnPos);
    EXPECT_NEAR(hop->Model().localEulerAngles().y, 90, 0.01f);
    EXPECT_TRUE(hop->isRespawning);  // input and collider come back 0.5 s after the respawn
    world.Seconds(0.55f);
    EXPECT_FALSE(hop->isRespawning);
    EXPECT_TRUE(hop->playerCollider->enabled());

    Damage(5);
    world.Seconds(0.05f);
    EXPECT_EQ(lives->CurrentLives(), 1);
    EXPECT_TRUE(counterAnimator->GetBool("Warning"));
    EXPECT_TRUE(livesWarning->activeSelf());
    // 2.15 s after the hit, late enough for both the warning to hide and the respawn to finish.
    world.Seconds(2.1f);
    EXPECT_FALSE(livesWarning->activeSelf());
    EXPECT_FALSE(hop->isRespawning);

    Damage(1);
    world.Seconds(0.05f);
    EXPECT_EQ(lives->CurrentLives(), 0);
    EXPECT_TRUE(lives->losing);
    EXPECT_TRUE(lives->lost);
    EXPECT_FALSE(hop->enabled());
    // The state flips to lost at once, while the screen waits for the animation and the delay.
    EXPECT_TRUE(loseUi.empty());
    world.Seconds(lives->animationTime + lives->respawnDelay);
    ASSERT_EQ(loseUi, std::vector<int>{0});
    EXPECT_EQ(eventsAtLoseUi, 0u);  // the screen opens first, then the failure is reported
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{"Fail_Lives_7"});
}

TEST_F(LivesTest, LastLifeWarningStaysHiddenWhileTheRackWarns) {
    engine::GameObject* rackWarning = engine::GameObject::Create("RackWarning");
    // This object is never deactivated here, which is what keeps the lives warning hidden. The
    // counter's own "Warning" flag is set regardless.
    lives->rackWarning = rackWarning;
    DamageAndRespawn(8);
    DamageAndRespawn(8);
    EXPECT_EQ(lives->CurrentLives(), 1);
    EXPECT_TRUE(counterAnimator->GetBool("Warning"));
    EXPECT_FALSE(livesWarning->activeSelf());
}

TEST_F(LivesTest, DamageGuards) {
    // Invulnerable: nothing lost, collider and input back at once.
    lives->isStared = true;
    Damage(7);
    world.Seconds(0.05f);
    EXPECT_EQ(lives->CurrentLives(), 3);
    EXPECT_FALSE(hop->isRespawning);
    EXPECT_TRUE(hop->playerCollider->enabled());
    lives->isStared = false;

    // Losing: damage is dropped and the frog stays blocked.
    lives->losing = true;
    Damage(7);
    // Longer than a full damage and respawn cycle of 1.57 s, so a hit that was merely delayed
    // would show up.
    world.Seconds(2);
    EXPECT_EQ(lives->CurrentLives(), 3);
    lives->losing = false;

    // Won: a later loss does nothing.
    lives->won = true;
    hazard->StartCoroutine(lives->GameOver(1));
    world.Seconds(3);
    EXPECT_FALSE(lives->lost);
    EXPECT_TRUE(loseUi.empty());
    EXPECT_TRUE(hop->enabled());
}

TEST_F(LivesTest, FullRackReportsBeforeTheScreenAndReviveAddsThreeToWhatIsLeft) {
    DamageAndRespawn(8);
    hazard->StartCoroutine(lives->GameOver(1));
    EXPECT_FALSE(hop->enabled());
    EXPECT_FALSE(hop->playerCollider->enabled());
    // A full rack waits only for the animation, 0.52 s here, without the respawnDelay that losing
    // the last life adds.
    world.Seconds(lives->animationTime + 0.02f);
    ASSERT_EQ(loseUi, std::vector<int>{1});
    EXPECT_EQ(eventsAtLoseUi, 1u);
    EXPECT_EQ(lives->GameOverReason(), 1);

    auto* screen = engine::GameObject::Create("LoseScreen")->AddComponent<Hazard>();
    screen->StartCoroutine(lives->Revive());
    world.Seconds(1.4f);
    EXPECT_TRUE(lives->losing);  // 1.5 s after a full rack
    world.Seconds(0.15f);
    EXPECT_FALSE(lives->losing);
    EXPECT_FALSE(lives->lost);
    // One hit left 2 lives, and 2 + 3 = 5. That is above the fixture's maxLives of 3, so the
    // revive is not capped by it.
    EXPECT_EQ(lives->CurrentLives(), 5);
    EXPECT_EQ(rackClears, 1);
    EXPECT_TRUE(hop->enabled());
    ExpectNear(FrogPos(), lives->respawnPos);
    world.Seconds(0.55f);
    EXPECT_TRUE(hop->playerCollider->enabled());
    EXPECT_EQ(CustomEvents(), (std::vector<std::string>{"Fail_Rack_7", "Revive_7"}));
}

TEST_F(LivesTest, ReviveAfterLosingAllLivesGivesExactlyThree) {
    // The third call takes the last life and also waits long enough for the lose screen event.
    for (int i = 0; i < 3; ++i) DamageAndRespawn(8);
    ASSERT_EQ(loseUi, std::vector<int>{0});
    // The frog was riding a log when it lost; the revive takes it off at the start.
    engine::GameObject* log = engine::GameObject::Create("Log");
    log->transform().SetPosition({4, 0, 2});
    frogObject->transform().SetParent(&log->transform(), true);
    auto* screen = engine::GameObject::Create("LoseScreen")->AddComponent<Hazard>();
    screen->StartCoroutine(lives->Revive());
    // After losing all lives the revive takes about 0.5 s, against 1.5 s after a full rack. The
    // checks at 0.45 s and 0.55 s bracket it.
    world.Seconds(0.45f);
    EXPECT_TRUE(lives->losing);
    world.Seconds(0.1f);
    EXPECT_EQ(lives->CurrentLives(), 3);
    EXPECT_FALSE(counterAnimator->GetBool("Warning"));
    EXPECT_EQ(frogObject->transform().parent(), nullptr);
    ExpectNear(FrogPos(), lives->respawnPos);
}

TEST_F(LivesTest, SecondCauseDuringAGameOverIsDropped) {
    for (int i = 0; i < 2; ++i) DamageAndRespawn(8);
    Damage(8);
    world.Seconds(0.05f);
    hazard->StartCoroutine(lives->GameOver(1));  // the rack fills while the last life is lost
    world.Seconds(3);
    // Comparing whole lists proves that cause 1 added neither a second screen nor a second report.
    EXPECT_EQ(loseUi, std::vector<int>{0});
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{"Fail_Lives_7"});
}

TEST_F(LivesTest, LossByTimeMarksTheLevelLostAndShowsNothing) {
    // Created before the routine starts, so that its log line is captured.
    engine::LogCapture log;
    hazard->StartCoroutine(lives->GameOver(2));
    world.Seconds(3);
    EXPECT_TRUE(log.Contains("LOSE TIME"));
    EXPECT_TRUE(lives->lost);
    EXPECT_TRUE(loseUi.empty());
    EXPECT_TRUE(CustomEvents().empty());
}

TEST_F(LivesTest, HeartWithOneLifeLeftClearsTheWarning) {
    for (int i = 0; i < 2; ++i) DamageAndRespawn(8);
    ASSERT_TRUE(counterAnimator->GetBool("Warning"));
    engine::LogCapture log;
    // A plain call, not a coroutine: the counter and the warning are up to date without a frame
    // passing.
    lives->AddLife();
    EXPECT_EQ(lives->CurrentLives(), 2);
    EXPECT_EQ(counterText->text, "2");
    EXPECT_FALSE(counterAnimator->GetBool("Warning"));
    EXPECT_TRUE(log.Contains("LIFE ADDED"));
}

TEST_F(LivesTest, LandingCheckReachesTwoUnitsBelowTheTarget) {
    const Vector3 target(5, 0, 0);
    // The top of the box is at -2.1 - 0.1 + 0.1 = -2.1, just out of reach. The second box has its
    // top at -1.9, just within it.
    Box("DeepWater", PhysicsLayers::WaterDamageLayer, {5, -2.1f, 0}, {1, 0.2f, 1}, {0, -0.1f, 0});
    lives->CheckForDamageZone(target);
    world.Seconds(0.05f);
    EXPECT_EQ(lives->CurrentLives(), 3);

    Box("Water", PhysicsLayers::WaterDamageLayer, {5, -1.9f, 0}, {1, 0.2f, 1}, {0, -0.1f, 0});
    engine::LogCapture log;
    lives->CheckForDamageZone(target);
    EXPECT_TRUE(log.Contains("DAMAGE"));
    // The log line appears during the check, but the life is only read after some time because the
    // damage runs as a routine.
    world.Seconds(0.05f);
    EXPECT_EQ(lives->CurrentLives(), 2);
}

TEST_F(LivesTest, TemplatesComeFromTheConfigAtWake) {
    engine::Templates::Register("TestCoin", [] { return engine::GameObject::Create("Coin"); });
    LivesConfig withCoin;
    withCoin.coinCollectibleTemplate = engine::TemplateRef("TestCoin");
    engine::GameObject* go = engine::GameObject::Create("OtherLives");
    // Kept inactive until livesConfig is set, since the templates are taken from it on waking.
    go->SetActive(false);
    auto* other = go->AddComponent<LivesManager>();
    other->livesConfig = &withCoin;
    // The fixture's manager is destroyed and a frame passes before the second one wakes.
    engine::Destroy(lives);
    world.Frame();
    go->SetActive(true);
    EXPECT_EQ(other->CoinCollectableTemplate(), engine::Templates::Find("TestCoin"));
    EXPECT_EQ(other->StarCollectableTemplate(), nullptr);
    // With all the chance on the first argument the random choice is certain to be the coin.
    other->SetSpawnChances(100, 0, 0);
    EXPECT_EQ(other->GetHelperItemForSpawning(), engine::Templates::Find("TestCoin"));
}
