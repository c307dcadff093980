/*
 * Checks the coin and heart counters of the HUD and the mover that carries a world object to a HUD
 * spot. A picked coin or heart becomes a flying image created under the counter's target, and the
 * balance or life count changes only once the flight time has passed. SetUp builds the camera, the
 * canvas and a working coin counter on top of the shared managers. The tests then step the clock
 * to just before and just after an arrival and compare the balance with the text.
 */
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/economy/CurrencyEvents.h"
#include "src/screens/CoinManager.h"
#include "src/screens/HeartCounter.h"
#include "src/screens/MoveObjectToUI.h"
#include "tests/screens/ScreensFixture.h"

using namespace screens_test;
using engine::Vector3;

namespace {

// Counters under a screen-space canvas, a main camera looking down the playfield, and the flying
// images as templates.
class HudCountersTest : public ScreensTest {
protected:
    // The base SetUp comes first because it creates the currency manager and the balance of 100
    // that the counter shows.
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        GameObject* cam = GameObject::Create("Camera");
        cam->SetTag(engine::Camera::MainCameraTag);
        cam->AddComponent<engine::Camera>();
        // From (0, 10, -10), pitched down 45 degrees, the camera looks straight at the world
        // origin. A coin picked at {0, 0, 0} is therefore seen at the middle of the screen, well
        // away from the counter in the corner.
        cam->transform().SetPosition({0, 10, -10});
        cam->transform().SetRotation(engine::Quaternion::Euler(45, 0, 0));
        // Registered before the counter is built, since Find looks the template up by this name
        // further down.
        engine::Templates::Register("TestFlyingImage", [] {
            GameObject* go = GameObject::Create("FlyingImage");
            go->AddComponent<engine::RectTransform>()->sizeDelta = {64, 64};
            return go;
        });

        canvas = GameObject::Create("Hud");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        GameObject* coinsObject = Child("Coins", canvas);
        // The object stays inactive until all its fields are set, so the counter is first enabled
        // with its text, target and template in place.
        coinsObject->SetActive(false);
        coins = coinsObject->AddComponent<CoinManager>();
        coins->animator = coinsObject->AddComponent<engine::Animator>();
        coins->coinsTxt = coinsObject->AddComponent<engine::Text>();
        coins->coinParticleTarget = &Child("CoinTarget", coinsObject)->transform();
        coins->coinParticle = engine::Templates::Find("TestFlyingImage");
        coins->particleMoveTime = 0.5f;
        coinsObject->SetActive(true);
        world.Frame();
    }
    // Both anchors sit at the parent's top right corner, and the offset moves the element 100
    // units left and down from there.
    static GameObject* Child(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {1, 1};
        rect->SetAnchoredPosition({-100, -100});
        return go;
    }
    // Tells whether the flag is set, not how often it was raised: two arrivals would still give 1.
    int Received() const { return coins->animator->GetBool("Receive") ? 1 : 0; }

    GameObject* canvas = nullptr;
    CoinManager* coins = nullptr;
};

}  // namespace

TEST_F(HudCountersTest, APickedCoinFliesFromItsScreenPointAndIsPaidOnlyOnArrival) {
    EXPECT_EQ(coins->coinsTxt->text, "100");
    coins->CoinParticle({0, 0, 0});
    engine::Transform* target = coins->coinParticleTarget.Get();
    ASSERT_EQ(target->childCount(), 1);
    engine::Transform* image = target->GetChild(0);
    // The image is a child of the target, so its local position is its distance still to fly, and
    // zero means it has arrived.
    EXPECT_GT(image->localPosition().Magnitude(), 100) << "starts where the coin was seen, far from the counter";

    // The flight takes 0.5 s. This stops at 0.45 s, with nothing paid yet, and the next step
    // reaches 0.55 s, just past the arrival.
    world.Seconds(0.45f);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(coins->coinsTxt->text, "100");
    world.Seconds(0.1f);
    EXPECT_EQ(Coins(), 101);
    EXPECT_EQ(coins->coinsTxt->text, "101");
    EXPECT_EQ(Received(), 1);
    EXPECT_LT(image->localPosition().Magnitude(), 1e-3f);
    world.Seconds(0.6f);
    EXPECT_EQ(target->childCount(), 0) << "the image goes after arriving";
    EXPECT_EQ(Coins(), 101) << "paid once";
}

TEST_F(HudCountersTest, TheCoinCounterFollowsOnlyTheCoinBalance) {
    // Raised by hand for another currency, so a counter that ignored the currency argument would
    // show 7.
    Brio::Economy::CurrencyEvents::OnCurrencyUpdated.Raise(Currency::Spin, 7);
    EXPECT_EQ(coins->coinsTxt->text, "100");
    EXPECT_EQ(Received(), 0);
    CurrencyManager::Instance->AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(coins->coinsTxt->text, "105");

    coins->gameObject().SetActive(false);
    // The balance goes to 110 while the text stays at 105. Enabling must therefore read the
    // balance afresh, as no new event comes to correct the text.
    CurrencyManager::Instance->AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(coins->coinsTxt->text, "105") << "a disabled counter no longer follows";

    coins->gameObject().SetActive(true);
    EXPECT_EQ(coins->coinsTxt->text, "110") << "enabled again, it catches up with the balance";
    CurrencyManager::Instance->AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(coins->coinsTxt->text, "115") << "and follows it again";
    EXPECT_EQ(Received(), 1);
}

TEST_F(HudCountersTest, AFlightWhoseCounterGoesPaysNothing) {
    coins->CoinParticle({0, 0, 0});
    // At 0.2 s the image is still on its way. Destroying the canvas takes the counter, the target
    // and the image with it, and the further second runs well past the moment the coin would have
    // been paid.
    world.Seconds(0.2f);
    engine::Destroy(canvas);
    world.Seconds(1);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(HudCountersTest, AHeartPickedOnTheLastLifeAddsOneAndClearsTheWarning) {
    RegisterPlayerTemplates();
    engine::Instantiate(engine::Templates::Get("Frog"));
    auto* lives = engine::Instantiate(engine::Templates::Get("LivesManager"))->GetComponent<LivesManager>();
    GameObject* heartsObject = Child("Hearts", canvas);
    auto* hearts = heartsObject->AddComponent<HeartCounter>();
    hearts->animator = heartsObject->AddComponent<engine::Animator>();
    hearts->counterTxt = heartsObject->AddComponent<engine::Text>();
    hearts->particleTarget = &Child("HeartTarget", heartsObject)->transform();
    hearts->heartParticle = engine::Templates::Find("TestFlyingImage");
    hearts->particleMoveTime = 0.3f;
    // The lives manager writes to the same text and animator as the heart counter, so both lost
    // and gained lives show up in the fields of hearts.
    lives->heartCounterAnimator = hearts->animator;
    lives->heartCounterTxt = hearts->counterTxt;
    world.Frame();
    const int start = lives->CurrentLives();
    // Loses one life at a time until a single one is left, with two seconds for each loss to play
    // out. Starting from 3, the loop runs twice.
    for (int i = start; i > 1; --i) {
        lives->LoseLife(1);
        world.Seconds(2);
    }
    ASSERT_EQ(lives->CurrentLives(), 1);
    EXPECT_TRUE(hearts->animator->GetBool("Warning"));

    hearts->HeartParticle({0, 0, 2});
    // The heart needs 0.3 s: at 0.2 s the life is not yet added, at 0.35 s it is.
    world.Seconds(0.2f);
    EXPECT_EQ(lives->CurrentLives(), 1);
    world.Seconds(0.15f);
    EXPECT_EQ(lives->CurrentLives(), 2);
    EXPECT_EQ(hearts->counterTxt->text, "2");
    EXPECT_FALSE(hearts->animator->GetBool("Warning"));
}

TEST_F(HudCountersTest, AnObjectMovedToTheHudEndsExactlyOnItsSpotWithItsParentScaleBack) {
    GameObject* parent = GameObject::Create("Parent");
    // A scale other than 1 makes the flattening visible, and also the return of the old value at
    // the end.
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* moving = GameObject::Create("Moving");
    moving->transform().SetParent(&parent->transform(), false);
    moving->transform().SetPosition({0, 0, 0});
    GameObject* spot = GameObject::Create("Spot");
    spot->transform().SetPosition({3, 4, 0});

    GameObject* host = MakeObject("Mover", false);
    auto* mover = host->AddComponent<MoveObjectToUI>();
    mover->objectToMove = &moving->transform();
    mover->uiSpot = &spot->transform();
    host->SetActive(true);
    // Stops about halfway, where the object should be near (1.5, 2) on its way from the origin to
    // (3, 4).
    world.Frames(31);
    EXPECT_EQ(parent->transform().localScale(), Vector3(1, 1, 1)) << "flat while moving";
    const Vector3 halfway = moving->transform().position();
    EXPECT_NEAR(halfway.x, 1.5f, 0.1f);
    EXPECT_NEAR(halfway.y, 2.0f, 0.1f);
    world.Seconds(1);
    // Placed on the spot while the parent was flat, then the parent's scale comes back.
    EXPECT_EQ(moving->transform().localPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(parent->transform().localScale(), Vector3(2, 2, 2));
}
