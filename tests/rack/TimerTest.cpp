/*
 * Runs the countdown in a simulated world and checks what the player would see: the text, the fill
 * bar, the warning object and the animator flags, plus the loss that follows at zero. Make wires a
 * timer to a fresh objectives object, and the tests then advance the clock by amounts that land
 * just after a tick.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/rack/ObjectivesConfig.h"
#include "src/rack/Timer.h"
#include "tests/rack/RackFixture.h"

using namespace racktest;

namespace {

// The countdown reads the level's objectives, as it does in the game scene.
class Countdown : public RackWorld {
public:
    // Call this before Text() or Warning(), which both read through timer. The warning starts
    // inactive, so finding it active later means the timer switched it on.
    Timer* Make(float duration) {
        config.timerMaxDuration = duration;
        auto* objectives = GameObject::Create("Objectives")->AddComponent<ObjectivesManager>();
        objectives->objectivesConfig = &config;
        GameObject* go = GameObject::Create("Timer");
        timer = go->AddComponent<Timer>();
        timer->animator = go->AddComponent<engine::Animator>();
        timer->timeText = go->AddComponent<engine::Text>();
        timer->fillImage = Child(go, "Fill")->AddComponent<engine::Image>();
        GameObject* warning = Child(go, "Warning");
        warning->SetActive(false);
        timer->warning = warning;
        return timer;
    }
    std::string Text() const { return timer->timeText->text; }
    bool Warning() const { return timer->warning->activeSelf(); }

    ObjectivesConfig config;
    Timer* timer = nullptr;
};

}  // namespace

TEST_F(Countdown, NinetySecondsReadAsMinutesWarnAtThirtyAndLoseAtZero) {
    Make(90);
    // Nothing shows at 1.45 s and the full length shows at 1.55 s, so the later steps land shortly
    // after a tick instead of on its edge.
    world.Seconds(1.45f);
    EXPECT_EQ(Text(), "");
    world.Seconds(0.1f);
    EXPECT_EQ(Text(), "01:30");
    EXPECT_FLOAT_EQ(timer->fillImage->fillAmount(), 1);
    world.Seconds(1);
    EXPECT_EQ(Text(), "01:29");
    world.Seconds(58.5f);
    EXPECT_EQ(Text(), "00:31");
    EXPECT_FALSE(Warning());
    world.Seconds(1);
    EXPECT_EQ(Text(), "00:30");
    EXPECT_TRUE(Warning());
    EXPECT_TRUE(timer->animator->GetBool("Warning"));
    EXPECT_NEAR(timer->fillImage->fillAmount(), 1.0f / 3, 1e-5f);
    world.Seconds(29);
    EXPECT_EQ(Text(), "00:01");
    EXPECT_FALSE(lives->lost);
    engine::LogCapture log;
    world.Seconds(1);
    EXPECT_EQ(Text(), "00:00");
    EXPECT_EQ(log.Count("LOSE TIME"), 1);
    EXPECT_TRUE(lives->lost);
    EXPECT_EQ(DebugLifeLose(), "3");
    // The ticks stop at zero.
    world.Seconds(3);
    EXPECT_EQ(Text(), "00:00");
    EXPECT_EQ(log.Count("LOSE TIME"), 1);
}

TEST_F(Countdown, AShortCountdownWarnsAtTheFirstTickAndAddedTimeLiftsTheWarning) {
    Make(25);
    world.Seconds(1.55f);
    EXPECT_EQ(Text(), "00:25");
    EXPECT_FALSE(Warning());
    world.Seconds(1);
    EXPECT_EQ(Text(), "00:24");
    EXPECT_TRUE(Warning());
    timer->AddTime();
    timer->AddTime();
    EXPECT_TRUE(timer->animator->GetBool("Receive"));
    world.Seconds(1);
    // 24 left, plus 20 from the two AddTime calls, minus one tick gives 43, which is above the
    // limit of 30 again.
    EXPECT_EQ(Text(), "00:43");
    EXPECT_FALSE(Warning());
    EXPECT_FALSE(timer->animator->GetBool("Warning"));
}

TEST_F(Countdown, FormatAndAZeroLengthCountdown) {
    EXPECT_EQ(Timer::FormatTime(65), "01:05");
    EXPECT_EQ(Timer::FormatTime(0), "00:00");
    EXPECT_EQ(Timer::FormatTime(600), "10:00");
    // The fraction is dropped, not rounded: 59.9 must not read as 01:00.
    EXPECT_EQ(Timer::FormatTime(59.9f), "00:59");
    // No length set: the bar is empty rather than 0 / 0, and the first tick ends the level.
    Make(0);
    world.Seconds(1.6f);
    EXPECT_EQ(timer->fillImage->fillAmount(), 0);
    world.Seconds(1);
    EXPECT_TRUE(lives->lost);
}
