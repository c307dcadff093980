/*
 * Checks how BackgroundManager shows the current theme, tracks progress towards the next one and
 * unlocks it, and how BackgroundsList schedules themes over levels. Progress lives in two stored
 * settings, the theme index and the unlock status, which tests write before Make starts a manager
 * that reads them. Without the gauge a step is stored and applied at once; with it, the step
 * waits, the fill animates and an unlock follows when the fill ends. Several tests replace the
 * manager midway to see what a fresh start makes of the stored values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/meta/BackgroundManager.h"
#include "src/ui/HapticsProvider.h"

using engine::GameObject;
using engine::StoredSettings;

namespace {

// Three themes and a manager with every view of the gauge.
class BackgroundTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Themes hold raw pointers to these objects. Keeping them behind unique_ptr means their
    // addresses survive when the vectors grow.
    std::vector<std::unique_ptr<engine::Material>> materials;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    // Three default themes. The list stores their addresses, so this vector must not be resized
    // after SetUp.
    std::vector<Background> themes{3};
    BackgroundsList list;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Haptics must be on for Successes to have calls to count. The flag is static, so TearDown
        // switches it off again to keep it from leaking into other tests.
        Brio::Haptics::HapticsProvider::haptic = true;
        const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        for (int i = 0; i < 3; ++i) {
            materials.push_back(std::make_unique<engine::Material>("Sky" + std::to_string(i)));
            themes[i].material = materials.back().get();
            themes[i].texture = Sprite("Texture" + std::to_string(i));
            themes[i].icon = Sprite("Icon" + std::to_string(i));
            themes[i].color = colours[i];
            themes[i].price = 100 * (i + 1);
            list.backgrounds.push_back({&themes[i], 0, 0});
        }
    }
    void TearDown() override { Brio::Haptics::HapticsProvider::haptic = false; }
    engine::Sprite* Sprite(const std::string& name) {
        sprites.push_back(std::make_unique<engine::Sprite>(name));
        return sprites.back().get();
    }
    // Call this before Make: the manager picks the values up when it starts.
    static void Store(int index, int status) {
        StoredSettings::SetInt("CURRENT_BACKGROUND", index);
        StoredSettings::SetInt("UNLOCK_STATUS", status);
    }
    // A manager started by one frame.
    BackgroundManager* Make(int threshold, bool gauge) {
        BackgroundManager* m;
        {
            // The inner block closes this scope before the frame runs, so every field and view is
            // assigned by the time the manager starts.
            engine::WakeScope scope;
            GameObject* go = GameObject::Create("Backgrounds");
            m = go->AddComponent<BackgroundManager>();
            m->bgList = &list;
            m->levelsToUnlockBackground = threshold;
            // Chooses between the two paths under test: false applies steps immediately, true runs
            // them through the delay and the fill animation.
            m->hasUnlockUI = gauge;
            m->hasPrice = true;
            m->background = go->AddComponent<engine::MeshRenderer>();
            auto image = [](const char* name) { return GameObject::Create(name)->AddComponent<engine::Image>(); };
            m->backgroundUI = image("BackgroundUI");
            m->image = image("Icon");
            m->imageFill = image("Fill");
            m->imagePop = image("Pop");
            m->image->color = {0.5f, 0.5f, 0.5f, 1};
            m->percentageBox = GameObject::Create("Percent")->AddComponent<engine::Text>();
            m->priceText = GameObject::Create("Price")->AddComponent<engine::Text>();
            m->themeUnlockAnim = go->AddComponent<engine::Animator>();
        }
        world.Frame();
        return m;
    }
    // Counts every success preset recorded so far, so a test that expects one unlock must see the
    // total go from 0 to 1.
    static int Successes() {
        int n = 0;
        for (auto& call : engine::RecordingHaptics::Current().Calls())
            if (call.kind == engine::RecordingHaptics::Call::Kind::Preset && call.preset == engine::HapticPreset::Success) ++n;
        return n;
    }
    static std::string Percent(BackgroundManager* m) { return m->percentageBox->text; }
    static float Fill(BackgroundManager* m) { return m->imageFill->fillAmount(); }
};

}  // namespace

// Index 1 dresses the scene in theme 1, while the gauge shows theme 2 with its icon, colour and
// price of 300. Status 2 out of 5 gives a fill of 0.4, shown as 40%.
TEST_F(BackgroundTest, TheSceneWearsTheCurrentThemeAndTheGaugeShowsTheNext) {
    Store(1, 2);
    BackgroundManager* m = Make(5, true);
    EXPECT_EQ(m->background->sharedMaterial(), themes[1].material);
    EXPECT_EQ(m->backgroundUI->sprite, themes[1].texture);
    EXPECT_FLOAT_EQ(Fill(m), 0.4f);
    EXPECT_EQ(Percent(m), "40% completed");
    for (auto* img : {&m->image, &m->imageFill, &m->imagePop}) EXPECT_EQ((*img)->sprite, themes[2].icon);
    EXPECT_EQ(m->imagePop->color, themes[2].color);
    EXPECT_EQ(m->imageFill->color, themes[2].color);
    EXPECT_EQ(m->image->color, engine::Color(0.5f, 0.5f, 0.5f, 1)) << "the icon keeps its own colour";
    EXPECT_EQ(m->priceText->text, "300");

    // The first manager is removed at once so that it cannot act on the values stored for the
    // second.
    engine::DestroyImmediate(&m->gameObject());
    Store(2, 0);
    m = Make(5, true);
    EXPECT_EQ(m->NextBackground(), &themes[0]) << "after the last theme comes the first";
}

// The text is cut down and not rounded: 2/3 gives 66. The cases 7/10 and 13/20 guard the
// precision, since as floats both lie just below their decimal values. Multiplied by 100 in float
// they round to 70 and 65; in double they would be cut to 69 and 64.
TEST_F(BackgroundTest, ThePercentageIsTheWholePartOfTheFill) {
    struct Case {
        int status, threshold;
        const char* text;
    };
    for (Case c : {Case{2, 3, "66% completed"}, Case{7, 10, "70% completed"}, Case{13, 20, "65% completed"},
                   Case{0, 4, "0% completed"}}) {
        Store(0, c.status);
        BackgroundManager* m = Make(c.threshold, true);
        EXPECT_EQ(Percent(m), c.text) << c.status << "/" << c.threshold;
        engine::DestroyImmediate(&m->gameObject());
        world.Frame();
    }
}

TEST_F(BackgroundTest, StepsWithoutTheGaugeUnlockTheNextThemeAtTheThreshold) {
    Store(2, 0);
    BackgroundManager* m = Make(3, false);
    // The delay of 5 has no effect without the gauge: the status reads 1 right away. Two more
    // steps reach the threshold of 3, which resets the status and moves the index from 2 round to
    // 0.
    m->UpdateBackgroundStatus(5);
    EXPECT_EQ(StoredSettings::GetInt("UNLOCK_STATUS"), 1) << "stored at once, without waiting";
    m->UpdateBackgroundStatus(0);
    EXPECT_EQ(Successes(), 0);
    m->UpdateBackgroundStatus(0);
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_BACKGROUND"), 0) << "past the last theme comes the first";
    EXPECT_EQ(StoredSettings::GetInt("UNLOCK_STATUS"), 0);
    EXPECT_EQ(m->BgIndex(), 0);
    EXPECT_EQ(Successes(), 1);
    EXPECT_TRUE(m->themeUnlockAnim->GetBool("Unlocked"));
    EXPECT_EQ(m->background->sharedMaterial(), themes[2].material) << "the scene changes at its next start";
}

TEST_F(BackgroundTest, AStepWithTheGaugeWaitsThenFillsAndUnlocksWhenTheFillEnds) {
    Store(0, 2);
    BackgroundManager* m = Make(5, true);
    m->UpdateBackgroundStatus(0.5f);
    // The two checks bracket the 0.5 s delay: at 0.4 s the status is still 2, at 0.6 s the step
    // has been stored as 3.
    world.Seconds(0.4f);
    EXPECT_EQ(StoredSettings::GetInt("UNLOCK_STATUS"), 2);
    world.Seconds(0.2f);
    EXPECT_EQ(StoredSettings::GetInt("UNLOCK_STATUS"), 3);
    world.Seconds(0.4f);
    // One second after the call the fill is somewhere between 2/5 and 3/5. The text has to follow
    // the moving fill and not jump straight to the target.
    const float half = Fill(m);
    EXPECT_GT(half, 0.4f);
    EXPECT_LT(half, 0.6f);
    EXPECT_EQ(Percent(m), std::to_string(static_cast<int>(half * 100.0f)) + "% completed");
    world.Seconds(0.8f);
    EXPECT_FLOAT_EQ(Fill(m), 0.6f);
    EXPECT_EQ(Percent(m), "60% completed");

    m->UpdateBackgroundStatus(0);
    world.Seconds(1.5f);
    m->UpdateBackgroundStatus(0);  // the fifth step
    world.Seconds(0.5f);
    // The status is stored as 5, equal to the threshold, while the fill is still running. The
    // index moves on and the status drops to 0 only when the fill ends.
    EXPECT_EQ(StoredSettings::GetInt("UNLOCK_STATUS"), 5);
    EXPECT_EQ(Successes(), 0) << "not before the fill ends";
    world.Seconds(0.7f);
    EXPECT_FLOAT_EQ(Fill(m), 1);
    EXPECT_EQ(Successes(), 1);
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_BACKGROUND"), 1);
    EXPECT_EQ(StoredSettings::GetInt("UNLOCK_STATUS"), 0);
    world.Seconds(1);
    // The gauge keeps showing the finished theme although the stored status is already back at 0.
    EXPECT_EQ(Percent(m), "100% completed");
}

TEST_F(BackgroundTest, BuyingTheNextThemeUnlocksItWithOneStep) {
    BackgroundManager* m = Make(4, false);
    m->BuyNextBackground();
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_BACKGROUND"), 1);
    EXPECT_EQ(StoredSettings::GetInt("UNLOCK_STATUS"), 0);

    engine::DestroyImmediate(&m->gameObject());
    // The new manager starts from index 1, left in the settings by the first purchase, so its next
    // theme is number 2.
    m = Make(4, true);
    m->BuyNextBackground();
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_BACKGROUND"), 1) << "with the gauge, at the end of the fill";
    world.Seconds(1.2f);
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_BACKGROUND"), 2);
}

// Each levelToChange is the first level after its theme. With 3, 2 and 4 levels the first round
// starts at level 1 and changes at 1 + 3 = 4, 4 + 2 = 6 and 6 + 4 = 10. Level 5 lies below 6, so
// theme 1 is current.
TEST_F(BackgroundTest, TheScheduleChainsTheLevelsOfItsThemes) {
    list.backgrounds[0].numberOfLevels = 3;
    list.backgrounds[1].numberOfLevels = 2;
    list.backgrounds[2].numberOfLevels = 4;
    EXPECT_EQ(list.NumberOfLevelsWithBackground(), 9);
    list.UpdateLevelsToChange(5);
    EXPECT_EQ(list.backgrounds[0].levelToChange, 4);
    EXPECT_EQ(list.backgrounds[1].levelToChange, 6);
    EXPECT_EQ(list.backgrounds[2].levelToChange, 10);

    EXPECT_EQ(list.GetCurrentBackground(5), std::make_tuple(&themes[1], 2, 6));
    EXPECT_EQ(list.GetNextBackground(5), std::make_pair(&themes[2], 10));
    // Level 10 is past the last change of this round, so no theme is current and the next one
    // falls back to the first entry. Updating for level 10 shifts the schedule by the round's 9
    // levels, giving 13, 15 and 19.
    EXPECT_EQ(list.GetCurrentBackground(10), std::make_tuple(static_cast<Background*>(nullptr), 0, 0));
    EXPECT_EQ(list.GetNextBackground(10), std::make_pair(&themes[0], 4));

    list.UpdateLevelsToChange(10);
    EXPECT_EQ(list.backgrounds[0].levelToChange, 13);
    EXPECT_EQ(list.backgrounds[1].levelToChange, 15);
    EXPECT_EQ(list.backgrounds[2].levelToChange, 19);

    BackgroundsList empty;
    EXPECT_EQ(empty.GetNextBackground(1), std::make_pair(static_cast<Background*>(nullptr), 0));
}

// Index 7 matches none of the three themes, so an error is logged and no material is set. The
// gauge still works: the index after 7 is beyond the end and wraps to theme 0.
TEST_F(BackgroundTest, AStoredThemeOutsideTheListLeavesTheSceneAsItIs) {
    Store(7, 0);
    engine::LogCapture log;
    BackgroundManager* m = Make(3, true);
    EXPECT_EQ(m->background->sharedMaterial(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No background theme 7"));
    EXPECT_EQ(m->imageFill->sprite, themes[0].icon);
}
