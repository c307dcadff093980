/*
 * Checks the feedback components, the timed object group, the particle recolouring and the link
 * button by their visible effects on scene objects, the log and the recorded device calls.
 * Feedbacks and the particle adapter act within the call, so their results are compared straight
 * away. The object group works over time, so its tests advance the world and note when things
 * change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/RecordingApplication.h"
#include "engine/render/Material.h"
#include "engine/testing/World.h"
#include "src/ui/Feedback.h"
#include "src/ui/FeedbacksContainer.h"
#include "src/ui/ObjectsGroupState.h"
#include "src/ui/OpenLinkButton.h"
#include "src/ui/ParticleColorAdapter.h"

using engine::GameObject;

namespace {

// Two empty subclasses give the type lookup something to tell apart: one is put in the container,
// the other is asked for in vain.
class Glow : public Brio::Feedbacks::Feedback {};
class Pulse : public Brio::Feedbacks::Feedback {};

struct FeedbacksFixture : ::testing::Test {
    engine::testing::World world;
    engine::LogCapture log;
};

}  // namespace

TEST_F(FeedbacksFixture, ColourReachesEveryKindOfElementAndSpriteSkipsParticles) {
    auto* fb = GameObject::Create("Fb")->AddComponent<Glow>();
    auto* ps = GameObject::Create("Ps")->AddComponent<engine::ParticleSystem>();
    auto* image = GameObject::Create("Img")->AddComponent<engine::Image>();
    auto* sr = GameObject::Create("Sr")->AddComponent<engine::SpriteRenderer>();
    fb->ChangingColorElements = {{ps}, {image}, {sr}};
    // The particle system is listed here on purpose. It has no sprite to set, so SetSprite must
    // pass over it and still reach the two elements after it.
    fb->ChangingSpriteElements = {{ps}, {image}, {sr}};
    const engine::Color red(1, 0, 0, 1);
    fb->SetColor(red);
    EXPECT_EQ(ps->startColor, red);
    EXPECT_EQ(image->color, red);
    EXPECT_EQ(sr->color, red);
    engine::Sprite star("Star");
    fb->SetSprite(&star);
    EXPECT_EQ(image->sprite, &star);
    EXPECT_EQ(sr->sprite, &star);
}

TEST_F(FeedbacksFixture, SizeCallsCompound) {
    auto* fb = GameObject::Create("Fb")->AddComponent<Glow>();
    GameObject* target = GameObject::Create("T");
    fb->ChangingSizeElements = {&target->transform()};
    fb->SetSize(2);
    // The size is a factor on the current scale and not a target, so the scale goes 1, 2, 4.
    // Calling SetSize(1) therefore changes nothing and does not restore the original.
    fb->SetSize(2);
    EXPECT_EQ(target->transform().localScale(), engine::Vector3(4, 4, 4));
}

TEST_F(FeedbacksFixture, ContainerFindsByTypeAndReportsAMiss) {
    Brio::Feedbacks::FeedbacksContainer container;
    auto* glow = GameObject::Create("Glow")->AddComponent<Glow>();
    container.AllFeedbacks = {glow};
    EXPECT_EQ(container.GetFeedbackFromType<Glow>(), glow);
    // A lookup by the base type accepts a derived feedback, so the match is not on the exact
    // class.
    EXPECT_EQ(container.GetFeedbackFromType<Brio::Feedbacks::Feedback>(), glow);
    EXPECT_EQ(container.GetFeedbackFromType<Pulse>(), nullptr);
    EXPECT_TRUE(log.Contains("<color=#FF0000FF>Failed</color> to find Feedback with type "));
}

TEST_F(FeedbacksFixture, GroupSwitchesObjectsOnItsSchedule) {
    ObjectsGroupState* group;
    std::vector<GameObject*> objects = {GameObject::Create("A"), GameObject::Create("B"), GameObject::Create("C")};
    {
        engine::WakeScope scope;
        group = GameObject::Create("Group")->AddComponent<ObjectsGroupState>();
        // With 1 s before the first object and 0.5 s after each one, A switches at 1.0, B at 1.5
        // and C at 2.0, and the finish comes at 2.5. The null entry between A and B adds no wait.
        group->targetObjects = {objects[0], nullptr, objects[1], objects[2]};
        group->hasDelayEnable = true;
        group->delayEnable = 1;
        group->hasDelayBetweenObjects = true;
        group->delayBetweenObjects = 0.5f;
    }
    for (auto* o : objects) EXPECT_FALSE(o->activeSelf()) << "startEnabled is off";
    float startedAt = -1, finishedAt = -1;
    bool finishedWith = false;
    group->OnStateChangeStarted.Subscribe([&] { startedAt = engine::Time::time(); });
    group->OnStateChangeFinished.Subscribe([&](bool s) {
        finishedAt = engine::Time::time();
        finishedWith = s;
    });
    // -1 means not seen active yet, so the loop below stores just the first time an object is
    // found on.
    std::vector<float> onAt(3, -1);
    group->ChangeObjectsState(true);
    while (engine::Time::time() < 3) {
        world.Frame();
        for (int i = 0; i < 3; ++i)
            if (onAt[i] < 0 && objects[i]->activeSelf()) onAt[i] = engine::Time::time();
    }
    const float frame = engine::testing::World::FrameTime;
    // A wait ends on a frame boundary and can overshoot by up to a frame. The errors add up along
    // the chain, hence a tolerance that grows by one frame with each further wait.
    EXPECT_NEAR(startedAt, 1.0f, 1.5f * frame);
    EXPECT_NEAR(onAt[0], 1.0f, 1.5f * frame);
    EXPECT_NEAR(onAt[1], 1.5f, 2.5f * frame) << "the missing entry costs no delay";
    EXPECT_NEAR(onAt[2], 2.0f, 3.5f * frame);
    EXPECT_NEAR(finishedAt, 2.5f, 4.5f * frame);
    EXPECT_TRUE(finishedWith);
    // The log is not cleared after waking, so this one message covers the initial switch-off as
    // well as the timed run.
    EXPECT_EQ(log.Count("There was a empty reference on TargetObjects array. Check if there is missing any objects."), 1);
}

TEST_F(FeedbacksFixture, AGroupDestroyedMidRunStopsQuietly) {
    GameObject* a = GameObject::Create("A");
    auto* group = GameObject::Create("Group")->AddComponent<ObjectsGroupState>();
    // Filled after the group has woken, so waking does not switch this object off and it is still
    // active when the delayed run begins.
    group->targetObjects = {a};
    group->hasDelayDisable = true;
    group->delayDisable = 0.5f;
    bool finished = false;
    group->OnStateChangeFinished.Subscribe([&](bool) { finished = true; });
    group->ChangeObjectsState(false);
    // Destroyed within the 0.5 s delay. The world then runs for a full second, so a pending switch
    // that outlived the group would have turned the object off.
    engine::Destroy(&group->gameObject());
    world.Seconds(1);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(finished);
}

TEST_F(FeedbacksFixture, ParticleAdapterRecoloursSwapsMaterialAndShowsOneVariant) {
    auto* adapter = GameObject::Create("Fx")->AddComponent<ParticleColorAdapter>();
    auto* ps = GameObject::Create("Ps")->AddComponent<engine::ParticleSystem>();
    auto* renderer = GameObject::Create("Ps")->AddComponent<engine::ParticleSystemRenderer>();
    std::vector<GameObject*> variants = {GameObject::Create("V0"), GameObject::Create("V1"), GameObject::Create("V2")};
    adapter->ps = {ps};
    adapter->psRenderers = {renderer};
    adapter->random = true;
    for (auto* v : variants) adapter->randomObjs.emplace_back(v);
    engine::Material mat("Sparkle");
    const engine::Color blue(0, 0, 1, 1);
    // The choice is random, so several rounds are needed to show that the variant picked earlier
    // is switched off when another takes its place.
    for (int round = 0; round < 5; ++round) {
        adapter->ChangeColor(blue, &mat);
        int active = 0;
        for (auto* v : variants) active += v->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
    }
    EXPECT_EQ(ps->startColor, blue);
    EXPECT_EQ(renderer->sharedMaterial(), &mat);
    // Random is still on but there is nothing to choose from; the call must cope with a count of
    // zero.
    adapter->randomObjs.clear();
    adapter->ChangeColor(blue, &mat);
}

TEST_F(FeedbacksFixture, LinkButtonOpensOnlyARealLink) {
    auto& app = engine::RecordingApplication::Current();
    GameObject* go = GameObject::Create("Link");
    auto* button = go->AddComponent<engine::Button>();
    // Added after the button on the same object. The clicks below work without a frame in between,
    // so the click is hooked up when the component wakes and not at start.
    auto* link = go->AddComponent<Brio::ApplicationTools::OpenLinkButton>();
    button->Click();
    link->urlLink = "";
    button->Click();
    EXPECT_TRUE(app.OpenedUrls().empty());
    link->urlLink = "https://example.com/privacy";
    button->Click();
    // One entry after three clicks shows that the earlier two opened nothing and that one click
    // opens the link once.
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"https://example.com/privacy"});
}
