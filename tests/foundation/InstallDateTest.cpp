#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "src/foundation/GameManager.h"

// An install date centuries back (a damaged or hand-edited "INSTALL_DATE") is still a date the clock
// holds, but its distance to now does not fit one 64-bit nanosecond difference.
TEST(InstallDate, AnInstallDateCenturiesBackCountsItsDaysWithoutOverflow) {
    engine::testing::World world;
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->installDate = "Friday, 01 January 1700 00:00:00";
    // 1700-01-01 to the test clock's 2026-01-01 12:00.
    EXPECT_EQ(manager->DaysAfterInstall(), 119069);
}
