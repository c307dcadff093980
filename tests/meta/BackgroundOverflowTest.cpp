#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/meta/BackgroundManager.h"

// A damaged stored setting may hold the largest int; taking the next step or the next theme from
// there must not overflow.
TEST(BackgroundOverflow, StoredValuesAtTheTopOfTheIntRangeStepAndUnlockWithoutOverflow) {
    engine::testing::World world;
    engine::Log::SetQuiet(true);
    Background themes[2];
    BackgroundsList list;
    for (Background& theme : themes) list.backgrounds.push_back({&theme, 0, 0});
    constexpr int Top = std::numeric_limits<int>::max();
    engine::StoredSettings::SetInt("CURRENT_BACKGROUND", Top);
    engine::StoredSettings::SetInt("UNLOCK_STATUS", Top);
    BackgroundManager* m;
    {
        engine::WakeScope scope;
        m = engine::GameObject::Create("Backgrounds")->AddComponent<BackgroundManager>();
        m->bgList = &list;
        m->levelsToUnlockBackground = 3;
    }
    world.Frame();
    m->UpdateBackgroundStatus(0);  // past the threshold already: the theme unlocks
    EXPECT_EQ(m->BgIndex(), 0) << "past the last theme, back to the first";
    EXPECT_EQ(m->UnlockStatus(), 0);
    EXPECT_EQ(engine::StoredSettings::GetInt("CURRENT_BACKGROUND", -1), 0);
    EXPECT_EQ(engine::StoredSettings::GetInt("UNLOCK_STATUS", -1), 0);
}
