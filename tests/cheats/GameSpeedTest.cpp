/*
 * Checks how the time scale moves by keys and by direct calls, and how the demo buttons change the
 * coin balance. The speed tests share a world with one GameSpeedController and read the result
 * from the engine's global time scale and the log, while the currency test uses the full cheat
 * fixture for its wallet.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/World.h"
#include "src/cheats/CurrencyAdjusterTest.h"
#include "src/cheats/GameSpeedController.h"
#include "tests/cheats/CheatsFixture.h"

using engine::KeyCode;
using engine::LogType;
using engine::Time;

namespace {

struct SpeedFixture : ::testing::Test {
    engine::testing::World world;
    engine::LogCapture log;
    // Created by the member initializer after world and log, which are declared above it and so
    // already exist.
    GameSpeedController* speed = engine::GameObject::Create("Speed")->AddComponent<GameSpeedController>();
};

}  // namespace

TEST_F(SpeedFixture, ArrowKeysStepTheTimeScaleAndRightArrowRestoresIt) {
    for (int i = 0; i < 3; ++i) world.Key(KeyCode::UpArrow);
    // Repeated float steps of 0.1 need not land exactly on 1.3, hence the tolerance; the logged
    // text is the rounded number.
    EXPECT_NEAR(Time::TimeScale(), 1.3f, 1e-6f);
    EXPECT_TRUE(log.Contains(LogType::Info, "Adjusted Time scale to 1.3"));
    world.Key(KeyCode::DownArrow);
    EXPECT_NEAR(Time::TimeScale(), 1.2f, 1e-6f);
    world.Key(KeyCode::RightArrow);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(log.Contains(LogType::Info, "Adjusted Time scale back to default."));
}

TEST_F(SpeedFixture, KeysOfOneFrameApplyUpThenDownThenDefault) {
    world.PressKey(KeyCode::UpArrow);
    world.PressKey(KeyCode::DownArrow);
    world.PressKey(KeyCode::RightArrow);
    log.Clear();
    world.Frame();
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].message, "Adjusted Time scale to 1.1");
    // Only the start is compared, because 1.1 - 0.1 in floats need not print as a plain 1. A
    // result of 0 from rfind means that the message begins with the text.
    EXPECT_EQ(log.Entries()[1].message.rfind("Adjusted Time scale to 1", 0), 0u);
    EXPECT_EQ(log.Entries()[2].message, "Adjusted Time scale back to default.");
    EXPECT_EQ(Time::TimeScale(), 1);
    // The keys were pressed but not released, so a second frame shows whether holding them counts
    // as new presses.
    world.Frame();
    EXPECT_EQ(Time::TimeScale(), 1) << "held keys do not repeat";
}

TEST_F(SpeedFixture, DecreasesStopAtZeroWhereTheGameStands) {
    // Two steps more than it takes to get from 1 to 0, so the lower limit is also met by calls
    // that start at 0.
    for (int i = 0; i < 12; ++i) speed->AdjustTimeScale(-0.1f);
    EXPECT_EQ(Time::TimeScale(), 0) << "ten steps of 0.1 from 1 land just below 0 in floats; that is 0";
    EXPECT_TRUE(log.Contains(LogType::Info, "Adjusted Time scale to 0"));
    EXPECT_EQ(log.CountType(LogType::Error), 0);
    const float before = Time::time();
    world.Frames(5);
    // At scale 0 frames still run but game time gains nothing.
    EXPECT_EQ(Time::time(), before);
    speed->AdjustTimeScale(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    // The sum would be about 1000.1, so the result is the upper limit itself.
    speed->AdjustTimeScale(1000);
    EXPECT_EQ(Time::TimeScale(), GameSpeedController::MaxTimeScale);
}

using CurrencyAdjusterFixture = cheats_test::CheatsFixture;

TEST_F(CurrencyAdjusterFixture, DemoButtonsAddAndSpendCoins) {
    auto* adjuster = engine::GameObject::Create("Adjuster")->AddComponent<CurrencyAdjusterTest>();
    adjuster->amount = 25;
    adjuster->AddCurrency();
    // Coins start at 10: 10 + 25 = 35, and two removals of 25 give -15, since spending does not
    // stop at zero.
    EXPECT_EQ(wallet->GetAmountOf(cheats_test::Currency::Coins), 35);
    adjuster->RemoveCurrency();
    adjuster->RemoveCurrency();
    EXPECT_EQ(wallet->GetAmountOf(cheats_test::Currency::Coins), -15);
}
