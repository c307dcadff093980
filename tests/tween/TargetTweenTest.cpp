/*
 * Runs the same timing and lifetime checks over many tween targets, from transforms and sprites to
 * materials, audio, text and UI. Each Kind bundles a closure that starts a 0 to 1 tween with one
 * that reads the value back, so a loop can treat them all alike. A tween first writes its value on
 * the step after the call, and the step counts include that deferred start. The remaining tests
 * cover what differs between targets: which colour channels are overwritten, how speed becomes
 * duration, and how unsupported or mismatched value types are refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "src/tween/Animate.h"
#include "src/tween/AnimateUI.h"
#include "tests/tween/TweenFixture.h"

using namespace Brio::Tween;
using namespace Brio::Tween::UI;
using engine::Color;

namespace {

// One target kind: starts a tween of its value from 0 to 1 over `d` seconds and reads the value.
struct Kind {
    // Used as the object's name and in failure messages, and compared by the destroy test to skip
    // one entry.
    const char* name;
    // The second argument is the duration in seconds; the object receives whatever component the
    // tween needs.
    std::function<Task(engine::GameObject&, float d)> start;
    std::function<float(engine::GameObject&)> read;
};

// Finds the component or adds it, so the start and read closures of a Kind reach the same instance
// without passing it between them.
template <class T>
T& Get(engine::GameObject& go) {
    if (T* c = go.GetComponent<T>()) return *c;
    return *go.AddComponent<T>();
}

// Some closures hold the mixer by reference, so it must outlive the returned list. The "Music"
// group must already exist, because the result of FindGroup is dereferenced without a check.
std::vector<Kind> Kinds(engine::AudioMixer& mixer) {
    // Going from all zeros to all ones makes every channel run from 0 to 1, so a reader may sample
    // whichever one it likes. The closures copy these locals because they run after this function
    // has returned.
    const Color clear{0, 0, 0, 0}, white{1, 1, 1, 1};
    return {
        {"transform", [](engine::GameObject& go, float d) { return Animate::MoveZ(go.transform(), 1, d); },
         [](engine::GameObject& go) { return go.transform().position().z; }},
        {"sprite colour", [=](engine::GameObject& go, float d) { return Animate::Color(Get<engine::SpriteRenderer>(go), clear, white, d); },
         [](engine::GameObject& go) { return Get<engine::SpriteRenderer>(go).color.g; }},
        {"sprite opacity", [](engine::GameObject& go, float d) { return Animate::Opacity(Get<engine::SpriteRenderer>(go), 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::SpriteRenderer>(go).color.a; }},
        {"sprite alpha by kind",
         [](engine::GameObject& go, float d) { return *Animate::Sprite(Get<engine::SpriteRenderer>(go), AnimationType::Sprite::A, 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::SpriteRenderer>(go).color.a; }},
        {"camera size", [](engine::GameObject& go, float d) { return Animate::OrtographicSize(Get<engine::Camera>(go), 0, 1, d); },
         [](engine::GameObject& go) { return Get<engine::Camera>(go).orthographicSize; }},
        {"material float", [](engine::GameObject& go, float d) { return *Animate::Material(Get<engine::MeshRenderer>(go), "_Glow", 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::MeshRenderer>(go).material()->GetFloat("_Glow"); }},
        {"material colour",
         [=](engine::GameObject& go, float d) { return *Animate::Material(Get<engine::MeshRenderer>(go), "_Tint", clear, white, d); },
         [](engine::GameObject& go) { return Get<engine::MeshRenderer>(go).material()->GetColor("_Tint").b; }},
        {"renderer opacity", [](engine::GameObject& go, float d) { return Animate::Opacity(Get<engine::MeshRenderer>(go), 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::MeshRenderer>(go).material()->color().a; }},
        {"blend shape",
         [](engine::GameObject& go, float d) {
             // The shape count is set first so that index 2, the last of three, exists when the
             // tween writes to it.
             auto& r = Get<engine::SkinnedMeshRenderer>(go);
             r.SetBlendShapeCount(3);
             return Animate::BlendShape(r, 2, 0, 1, d);
         },
         [](engine::GameObject& go) { return Get<engine::SkinnedMeshRenderer>(go).GetBlendShapeWeight(2); }},
        {"audio volume", [](engine::GameObject& go, float d) { return Animate::Volume(Get<engine::AudioSource>(go), 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::AudioSource>(go).volume; }},
        {"mixer parameter", [&mixer](engine::GameObject&, float d) { return Animate::Volume(*mixer.FindGroup("Music"), "MusicVol", 0, 1, d); },
         [&mixer](engine::GameObject&) {
             // If the lookup fails, v stays at -1, which matches neither the start nor the end
             // value and so fails the test.
             float v = -1;
             mixer.GetFloat("MusicVol", v);
             return v;
         }},
        {"saturation", [](engine::GameObject& go, float d) { return Animate::Saturation(Get<engine::PostProcessing>(go), 1, d); },
         [](engine::GameObject& go) { return Get<engine::PostProcessing>(go).saturation; }},
        {"world text opacity", [](engine::GameObject& go, float d) { return Animate::Opacity(Get<engine::Text>(go), 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::Text>(go).color.a; }},
        {"image opacity", [](engine::GameObject& go, float d) { return AnimateUI::Opacity(Get<engine::Image>(go), 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::Image>(go).color.a; }},
        {"image fill", [](engine::GameObject& go, float d) { return AnimateUI::Fill(Get<engine::Image>(go), 0, 1, d); },
         [](engine::GameObject& go) { return Get<engine::Image>(go).fillAmount(); }},
        {"image colour by kind",
         [=](engine::GameObject& go, float d) { return *AnimateUI::Image(Get<engine::Image>(go), AnimationUIType::Image::Color, clear, white, d); },
         [](engine::GameObject& go) { return Get<engine::Image>(go).color.r; }},
        {"ui text opacity", [](engine::GameObject& go, float d) { return AnimateUI::Opacity(Get<engine::Text>(go), 0.0f, 1.0f, d); },
         [](engine::GameObject& go) { return Get<engine::Text>(go).color.a; }},
        {"counted number", [](engine::GameObject& go, float d) { return AnimateUI::FillPercentage(Get<engine::Text>(go), 0, 1, d); },
         [](engine::GameObject& go) { return AnimateUI::ParseNumber(Get<engine::Text>(go).text); }},
        {"canvas group", [](engine::GameObject& go, float d) { return AnimateUI::Opacity(Get<engine::CanvasGroup>(go), 0, 1, d); },
         [](engine::GameObject& go) { return Get<engine::CanvasGroup>(go).alpha; }},
    };
}

}  // namespace

class TargetTweens : public TweenTest {
protected:
    TargetTweens() {
        mixer.AddGroup("Music");
        // The parameter has to be exposed, since writes to an unexposed one do nothing. Starting
        // at -80 also shows that the tween really writes its own start value of 0.
        mixer.ExposeParameter("MusicVol", -80);
    }
    engine::AudioMixer mixer;
};

// After the start step, the six running steps are split as 2 + 3 + 1. The 20 steps at time scale 0
// fall between the first two groups and must not count towards the duration.
TEST_F(TargetTweens, EveryKindReachesItsEndAfterTheStatedStepsAndTimeScaleZeroHoldsIt) {
    const float d = 0.1f;
    const int n = StepsFor(d);
    // The arithmetic below relies on this count; with another value the split around the pause
    // would no longer mean the same.
    ASSERT_EQ(n, 6);
    for (const Kind& k : Kinds(mixer)) {
        // The recorder's list is shared by the whole loop, so entries from the previous kind must
        // go first.
        events.clear();
        auto* go = engine::GameObject::Create(k.name);
        Task task = k.start(*go, d);
        Record(task);
        Step();  // deferred start: the value at t = 0
        EXPECT_EQ(k.read(*go), 0.0f) << k.name;
        Step(2);
        engine::Time::SetTimeScale(0);
        // Read after the scale has been set to 0 and before any step, so it is the value the
        // paused steps must preserve.
        const float held = k.read(*go);
        Step(20);
        EXPECT_EQ(k.read(*go), held) << k.name << ": time scale 0";
        EXPECT_GT(held, 0.0f) << k.name;
        // Restored inside the loop, because the next kind would otherwise start with time stopped.
        engine::Time::SetTimeScale(1);
        // Brings the count to n - 1 running steps, the last moment at which the value must still
        // be below 1 and no event sent.
        Step(n - 3);
        EXPECT_LT(k.read(*go), 1.0f) << k.name;
        EXPECT_TRUE(events.empty()) << k.name;
        Step();
        EXPECT_EQ(k.read(*go), 1.0f) << k.name;
        EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"})) << k.name;
    }
}

TEST_F(TargetTweens, DestroyingTheTargetMidTweenEndsTheTaskWithoutNotifications) {
    for (const Kind& k : Kinds(mixer)) {
        // The conversion to std::string compares the text; comparing the pointer with a literal
        // would compare addresses.
        if (std::string(k.name) == "mixer parameter") continue;  // an asset, not a scene object
        events.clear();
        auto* go = engine::GameObject::Create(k.name);
        Task task = k.start(*go, 1.0f);
        Record(task);
        Step(4);
        engine::DestroyImmediate(go);
        // 60 steps are 1.2 s, longer than the whole tween, so a late completion would have shown
        // up by now.
        Step(60);
        EXPECT_TRUE(events.empty()) << k.name;
        EXPECT_FALSE(task.Running()) << k.name;
    }
}

TEST_F(TargetTweens, OpacityTweensOverwriteOutsideColourChangesButAlphaByKindKeepsThem) {
    auto* go = engine::GameObject::Create("s");
    auto& sprite = *go->AddComponent<engine::SpriteRenderer>();
    auto& renderer = *go->AddComponent<engine::MeshRenderer>();
    auto& text = *go->AddComponent<engine::Text>();
    sprite.color = text.color = Color{1, 0, 0, 1};
    renderer.material()->SetColor(Color{1, 0, 0, 1});
    // With three arguments the numbers are the goal and the duration: alpha goes from its current
    // 1 to 0 over one second.
    Animate::Opacity(sprite, 0.0f, 1.0f);
    Animate::Opacity(renderer, 0.0f, 1.0f);
    Animate::Opacity(text, 0.0f, 1.0f);
    Step(3);
    sprite.color.g = text.color.g = 1;
    // Passes the current alpha back in, so that green is the only channel changed from outside.
    renderer.material()->SetColor({1, 1, 0, renderer.material()->color().a});
    Step();
    // Green returns to 0 because each update writes a whole colour built from the one captured at
    // the start, not alpha alone.
    EXPECT_EQ(sprite.color.g, 0.0f);
    EXPECT_EQ(text.color.g, 0.0f);
    EXPECT_EQ(renderer.material()->color().g, 0.0f);

    auto& kept = *engine::GameObject::Create("k")->AddComponent<engine::SpriteRenderer>();
    kept.color = {1, 0, 0, 1};
    Animate::Sprite(kept, AnimationType::Sprite::A, 1.0f, 0.0f, 1.0f);
    Step(3);
    kept.color.g = 1;
    Step();
    // This form changes only the alpha of the current colour, so the outside edit survives while
    // the fade goes on.
    EXPECT_EQ(kept.color.g, 1.0f);
    EXPECT_LT(kept.color.a, 1.0f);
}

TEST_F(TargetTweens, SpeedModeDurations) {
    auto& in = *engine::GameObject::Create("in")->AddComponent<engine::SpriteRenderer>();
    auto& out = *engine::GameObject::Create("out")->AddComponent<engine::SpriteRenderer>();
    in.color.a = 0.2f;
    out.color.a = 0.8f;
    int ended = 0;
    // In speed mode the third argument is a rate, not a time: |0.8 - 0.2| / 3 = 0.2 s. The other
    // sprite fades downwards, which checks that the distance is taken without its sign.
    Animate::Opacity(in, 0.8f, 3.0f, Easing::Type::Linear, Mode::Speed).OnComplete().Subscribe([&] { ++ended; });
    Animate::Opacity(out, 0.2f, 3.0f, Easing::Type::Linear, Mode::Speed).OnComplete().Subscribe([&] { ++ended; });
    // One step for the deferred start plus all but the last running step, so neither tween may
    // have ended yet.
    Step(1 + StepsFor(0.2f) - 1);
    EXPECT_EQ(ended, 0);
    Step();
    EXPECT_EQ(ended, 2) << "0.6 of alpha at 3 per second both ways";

    // Only alpha differs: no distance, so the colour jumps at the deferred start.
    auto& jump = *engine::GameObject::Create("j")->AddComponent<engine::SpriteRenderer>();
    jump.color = {0.5f, 0.5f, 0.5f, 1};
    Animate::Color(jump, Color{0.5f, 0.5f, 0.5f, 0}, 1.0f, Easing::Type::Linear, Mode::Speed);
    Step();
    // Alpha still arrives at its goal although it added nothing to the distance; a zero duration
    // means an immediate finish, not a skipped tween.
    EXPECT_EQ(jump.color.a, 0.0f);

    // A mixer parameter already at its goal ends at once with its callback.
    mixer.SetFloat("MusicVol", -20);
    bool called = false;
    Animate::Volume(*mixer.FindGroup("Music"), "MusicVol", -20, 5.0f, Easing::Type::Linear, Mode::Speed,
                    [&] { called = true; });
    Step();
    EXPECT_TRUE(called);
}

TEST_F(TargetTweens, IntMaterialPropertiesTruncateAndOtherValueTypesMakeNoTask) {
    auto& shared = *new engine::Material("Shared");
    // The unique_ptr frees the material at the end of the test; shared is only a reference to it.
    std::unique_ptr<engine::Material> owner(&shared);
    shared.SetInt("_Stage", 0);
    auto* go = engine::GameObject::Create("m");
    auto& renderer = *go->AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(&shared);
    std::vector<int> seen;
    // The integer literals select the int form. Passing 0.0f and 3.0f would ask for a float
    // property instead.
    ASSERT_TRUE(Animate::Material(renderer, "_Stage", 0, 3, 0.1f).has_value());
    // One start step, six running steps and one spare. Interpolated values such as 0.6, 1.2 and
    // 2.4 are stored as 0, 1 and 2, so 3 appears only at the end.
    for (int i = 0; i < 8; ++i) {
        Step();
        if (seen.empty() || seen.back() != renderer.material()->GetInt("_Stage"))
            seen.push_back(renderer.material()->GetInt("_Stage"));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    // Writing to the shared material would have changed every renderer that uses it.
    EXPECT_EQ(shared.GetInt("_Stage"), 0) << "the renderer form writes its own copy";

    ASSERT_TRUE(Animate::Material(shared, "_Level", 0.0f, 2.0f, 0.1f).has_value());
    Step(8);
    EXPECT_EQ(shared.GetFloat("_Level"), 2.0f) << "the material form writes the material itself";

    EXPECT_FALSE(Animate::Material(renderer, "_Stage", 0.0, 1.0, 0.1f).has_value()) << "double is not a kind";
    // A channel this call does not support gives an empty result, whereas a supported kind with
    // the wrong value type throws, as the next test shows.
    EXPECT_FALSE(Animate::Sprite(*go->AddComponent<engine::SpriteRenderer>(), AnimationType::Sprite::R, 0.0f, 1.0f, 1.0f)
                     .has_value());
}

TEST_F(TargetTweens, WrongGenericTypesThrowAtTheCallAndMissingMixerParametersReadAsZero) {
    auto& sprite = *engine::GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
    // The exception comes out of the call itself, with no step needed, so a caller sees the
    // mistake before any task exists.
    EXPECT_THROW(Animate::Sprite(sprite, AnimationType::Sprite::Color, 0.0f, 1.0f, 1.0f), InvalidCastException);
    EXPECT_THROW(Animate::Sprite(sprite, AnimationType::Sprite::A, Color{}, Color{}, 1.0f), InvalidCastException);
    EXPECT_EQ(TypeConversion::Int(7), 7);
    // Conversions demand the exact type: even an int that a float could hold is refused.
    EXPECT_THROW(TypeConversion::Float(7), InvalidCastException);
    EXPECT_THROW(TypeConversion::Vector3(1.0f), InvalidCastException);

    // The starting value of an unknown parameter is taken as 0, so the tween runs through its 0.1
    // s without an error.
    Animate::Volume(*mixer.FindGroup("Music"), "Missing", 1.0f, 0.1f);
    Step(10);
    float v = 123;
    EXPECT_FALSE(mixer.GetFloat("Missing", v)) << "writes to an unexposed parameter do nothing";
}
