/*
 * Drives scene-changing buttons from a click through to the scene that SceneAppManager ends up
 * with. SetUp registers three scenes and creates the manager; loading Home runs BuildTabs, which
 * makes two additive tabs joined in a small selection group. Tab reports collect in one list,
 * which tests clear just before the step they want to observe. Scene loads are carried out by the
 * frame loop, so frames must run between a request and a check of what is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/foundation/AudioManager.h"
#include "src/foundation/SceneAppManager.h"
#include "src/ui/ChangeSceneButton.h"
#include "src/ui/ChangeSceneButtonAdditive.h"
#include "src/ui/HapticsProvider.h"
#include "src/ui/HapticsSettings.h"

using engine::Button;
using engine::GameObject;
using engine::SceneManager;
using Brio::SceneManagement::ChangeSceneButton;
using Brio::SceneManagement::ChangeSceneButtonAdditive;
using Brio::SceneManagement::SceneAppManager;
using BrioScene = Brio::SceneManagement::SceneData;

namespace {

class SceneButtons : public ::testing::Test {
protected:
    void SetUp() override {
        // The tabs are built by Home's own builder, so they belong to that scene and are destroyed
        // when it is unloaded.
        SceneManager::RegisterScene("Home", 0, [this] { BuildTabs(); });
        SceneManager::RegisterScene("Shop", 1, [] {});
        SceneManager::RegisterScene("Game", 2, [] {});
        manager = GameObject::Create("Scenes")->AddComponent<SceneAppManager>();
    }
    // Two tabs and a tiny selection group: selecting one deselects the other.
    void BuildTabs() {
        for (BrioScene* target : {&home, &shop}) {
            GameObject* go = GameObject::Create("Tab " + target->Name);
            go->AddComponent<Button>();
            auto* tab = go->AddComponent<ChangeSceneButtonAdditive>();
            tab->TargetSceneData = target;
            tab->OnSelect().Subscribe([this, tab](ISelectable* who, bool selected) {
                reports.push_back(tab->TargetSceneData->Name + (selected ? " on" : " off"));
                // Only a selection is passed on. Raising false on the other tab enters this same
                // handler again, which then just records " off", so the recursion stops one level
                // down.
                if (selected)
                    for (auto* other : tabs)
                        if (other != who && other->IsAlive()) other->OnSelect().Raise(other, false);
            });
            tabs.push_back(tab);
        }
    }
    engine::testing::World world;
    // The manager hands back the pointers it was given, so the tests compare scene data by
    // address.
    BrioScene home{"Home", "Home"}, shop{"Shop", "Shop"}, game{"Game", "Game"};
    SceneAppManager* manager = nullptr;
    std::vector<ChangeSceneButtonAdditive*> tabs;
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(SceneButtons, AdditiveTabReportsSelectedAtOnceAndAgainWhenItsSceneIsCurrent) {
    manager->LoadSingle(&home);
    world.Frames(2);
    ASSERT_EQ(tabs.size(), 2u);
    // Drops whatever loading Home reported, so the list starts at the click.
    reports.clear();
    tabs[1]->gameObject().GetComponent<Button>()->Click();
    EXPECT_EQ(reports, (std::vector<std::string>{"Shop on", "Home off"}));
    world.Frames(3);
    EXPECT_EQ(manager->CurrentScene, &shop);
    // The first two entries come from the click. When Shop becomes current, the Home tab reports
    // "Home off", then the Shop tab reports "Shop on", and the group handler answers that with a
    // second "Home off".
    EXPECT_EQ(reports, (std::vector<std::string>{"Shop on", "Home off", "Home off", "Shop on", "Home off"}));
}

TEST_F(SceneButtons, TabsDestroyedWithTheirSceneAreNoLongerCalled) {
    manager->LoadSingle(&home);
    world.Frames(2);
    tabs[1]->gameObject().GetComponent<Button>()->Click();
    world.Frames(3);  // Home is unloaded with its tabs
    EXPECT_FALSE(SceneManager::GetSceneByName("Home").isLoaded());
    reports.clear();
    manager->LoadSingle(&game);  // raises the event the dead tabs had subscribed to
    world.Frames(2);
    EXPECT_TRUE(reports.empty());
    // An empty report list alone could mean that dead tabs were merely skipped; the count of 0
    // shows that their subscriptions are gone too.
    EXPECT_EQ(manager->OnNewSceneLoaded.Count(), 0u);
}

TEST_F(SceneButtons, ChangeSceneButtonPlaysHapticAndClickThenLoads) {
    // This flag is static and outlives the test, so the last line sets it back to false for the
    // tests that follow.
    Brio::Haptics::HapticsProvider::haptic = true;
    Brio::Haptics::HapticsSettings success;
    success.Type = Brio::Haptics::HapticType::Success;
    engine::AudioClip click("click", 1);
    auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
    // The same clip fills all three slots, so the test does not depend on which of them the button
    // plays.
    for (int i = 0; i < 3; ++i) audio->fxClips.push_back(&click);
    GameObject* go = GameObject::Create("Play");
    go->AddComponent<Button>();
    auto* change = go->AddComponent<ChangeSceneButton>();
    change->TargetSceneData = &game;
    change->haptic = &success;
    // The component gets its button reference by the end of this frame; the assert below guards
    // the click that uses it.
    world.Frame();

    ASSERT_TRUE(change->button);
    change->button->Click();
    EXPECT_EQ(engine::RecordingHaptics::Current().Calls().size(), 1u);
    auto sources = audio->gameObject().GetComponents<engine::AudioSource>();
    // The test adds no AudioSource itself, so both come with AudioManager. The click sound is
    // expected on the second one.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[1]->oneShots().size(), 1u);
    // CurrentScene changes within the click itself, while the scene is checked as loaded only
    // after the next frame.
    EXPECT_EQ(manager->CurrentScene, &game);
    world.Frame();
    EXPECT_TRUE(SceneManager::GetSceneByName("Game").isLoaded());
    Brio::Haptics::HapticsProvider::haptic = false;
}

TEST_F(SceneButtons, ChangeSceneButtonWithoutAudioStillLoads) {
    GameObject* go = GameObject::Create("Play");
    go->AddComponent<Button>();
    auto* change = go->AddComponent<ChangeSceneButton>();
    change->TargetSceneData = &shop;
    world.Frame();
    // Neither an AudioManager nor haptic settings exist here, and the click must still get as far
    // as the load.
    change->button->Click();
    EXPECT_EQ(manager->CurrentScene, &shop);
}
