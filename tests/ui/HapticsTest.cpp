/*
 * Checks that the static haptic switch decides whether effects reach the device, where the switch
 * gets its value and how it is stored. Calls go from a settings preset or an event command to
 * HapticsProvider, which passes them to a recording device that the tests read back. The switch is
 * shared by the whole process, so the fixture turns it off before and after each test. Creating a
 * provider overwrites the switch, so tests that need it on set it directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/ui/HapticsEventsCommands.h"
#include "src/ui/HapticsProvider.h"
#include "src/ui/HapticsSettings.h"
#include "src/ui/SettingsEvents.h"

using namespace Brio::Haptics;
using Call = engine::RecordingHaptics::Call;

namespace {

struct HapticsFixture : ::testing::Test {
    engine::testing::World world;
    engine::LogCapture log;
    // Without the reset here and in the destructor, a test that left the switch on would change
    // what the next one sees.
    HapticsFixture() { HapticsProvider::haptic = false; }
    ~HapticsFixture() override { HapticsProvider::haptic = false; }
    static HapticsProvider* CreateProvider() {
        return engine::GameObject::Create("Haptics")->AddComponent<HapticsProvider>();
    }
    static const std::vector<Call>& Calls() { return engine::RecordingHaptics::Current().Calls(); }
};

}  // namespace

TEST_F(HapticsFixture, TheSwitchComesFromTheStoreOrThePlatform) {
    struct Case {
        engine::DevicePlatform platform;
        int stored;  // -1: no key
        bool expected;
    };
    // With no stored key the platform decides, on for iPhone and off for Android. A stored value
    // wins over it: 0 turns an iPhone off, 1 turns Android on, and 2 counts as on too.
    const Case cases[] = {{engine::DevicePlatform::Android, -1, false},
                          {engine::DevicePlatform::IPhone, -1, true},
                          {engine::DevicePlatform::IPhone, 0, false},
                          {engine::DevicePlatform::Android, 1, true},
                          {engine::DevicePlatform::Desktop, 2, true}};
    for (const Case& c : cases) {
        // Each case gets a world of its own, and the platform and key are set before the provider
        // is created, because creation is when they are read.
        engine::testing::World fresh;
        engine::RecordingDeviceInfo::Current().devicePlatform = c.platform;
        if (c.stored >= 0) engine::StoredSettings::SetInt("haptic", c.stored);
        // Starting from the opposite value means a provider that never wrote the switch would fail
        // every case.
        HapticsProvider::haptic = !c.expected;
        CreateProvider();
        EXPECT_EQ(HapticsProvider::haptic, c.expected) << static_cast<int>(c.platform) << " stored " << c.stored;
    }
}

TEST_F(HapticsFixture, OffPlaysNothingAndPrintsNothing) {
    CreateProvider();
    ASSERT_FALSE(HapticsProvider::haptic);
    HapticsProvider::Soft();
    HapticsProvider::Single(0.5f);
    HapticsProvider::Success();
    HapticsProvider::StopAll();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(log.Contains("PLAYED HAPTIC"));
}

TEST_F(HapticsFixture, SwapFlipsStoresAndAnnounces) {
    CreateProvider();
    std::vector<bool> seen;
    std::vector<int> storedWhenSeen;
    auto sub = Brio::Events::SettingsEvents::OnHapticsStateChanged.Subscribe([&](bool on) {
        seen.push_back(on);
        // Reading the store from inside the handler proves the order: the new value is already
        // stored when listeners are told about it.
        storedWhenSeen.push_back(engine::StoredSettings::GetInt("haptic", -1));
    });
    HapticsProvider::SwapHaptic();
    EXPECT_TRUE(HapticsProvider::haptic);
    // Drops the values held in memory, so the next read shows what really reached the file.
    engine::StoredSettings::Reload();
    EXPECT_EQ(engine::StoredSettings::GetInt("haptic", -1), 1) << "written through to the file";
    HapticsProvider::SwapHaptic();
    EXPECT_FALSE(HapticsProvider::haptic);
    EXPECT_EQ(engine::StoredSettings::GetInt("haptic", -1), 0);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(storedWhenSeen, (std::vector<int>{1, 0}));
    // The event is static and the handler refers to this test's local vectors. Left subscribed, it
    // would write to dead objects on the next swap.
    Brio::Events::SettingsEvents::OnHapticsStateChanged.Unsubscribe(sub);
}

TEST_F(HapticsFixture, PresetsPlayTheirEffectAndOnlySoftAndSinglePrint) {
    HapticsProvider::haptic = true;
    struct Case {
        HapticType type;
        Call::Kind kind;
        float amplitude;
        float duration;
        // Compared just for cases of kind Preset; in the other rows it is a filler, as amplitude
        // and duration are in the preset rows.
        engine::HapticPreset preset;
        bool prints;
    };
    const Case cases[] = {
        {HapticType::Soft, Call::Kind::Emphasis, 0.15f, 0, engine::HapticPreset::Success, true},
        {HapticType::Single, Call::Kind::Emphasis, 0.4f, 0, engine::HapticPreset::Success, true},
        {HapticType::Continuous, Call::Kind::Constant, 0.6f, 0.25f, engine::HapticPreset::Success, false},
        {HapticType::Success, Call::Kind::Preset, 0, 0, engine::HapticPreset::Success, false},
        {HapticType::Failure, Call::Kind::Preset, 0, 0, engine::HapticPreset::Failure, false},
        {HapticType::Heavy, Call::Kind::Preset, 0, 0, engine::HapticPreset::HeavyImpact, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::RecordingHaptics::Current().Clear();
        log.Clear();
        HapticsSettings preset;
        preset.Type = c.type;
        // Three different values, so an effect that took its number from the wrong field would
        // show. Soft ignores them and uses a fixed 0.15.
        preset.singleStrength = 0.4f;
        preset.continuousStrength = 0.6f;
        preset.continuousDuration = 0.25f;
        preset.PlayHaptic();
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].kind, c.kind);
        if (c.kind == Call::Kind::Preset) {
            EXPECT_EQ(Calls()[0].preset, c.preset);
        } else {
            EXPECT_FLOAT_EQ(Calls()[0].amplitude, c.amplitude);
            EXPECT_FLOAT_EQ(Calls()[0].frequency, 0);
            EXPECT_FLOAT_EQ(Calls()[0].duration, c.duration);
        }
        EXPECT_EQ(log.Count("PLAYED HAPTIC"), c.prints ? 1 : 0);
    }
    engine::RecordingHaptics::Current().Clear();
    HapticsSettings unlisted;
    // A type value that no effect handles must end quietly, without a device call or an exception.
    unlisted.Type = static_cast<HapticType>(6);
    unlisted.PlayHaptic();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(HapticsFixture, EventCommandsUseTheirStrength) {
    HapticsProvider::haptic = true;
    auto* commands = engine::GameObject::Create("Cmd")->AddComponent<HapticsEventsCommands>();
    commands->strength = 0.3f;
    // Methods are called by name, so renaming one breaks its callers at run time and not at
    // compile time. The asserted result catches a name that is not found.
    ASSERT_TRUE(commands->CallMethod("SingleHaptic"));
    ASSERT_TRUE(commands->CallMethod("HeavyHaptic"));
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_FLOAT_EQ(Calls()[0].amplitude, 0.3f);
    EXPECT_EQ(Calls()[1].preset, engine::HapticPreset::HeavyImpact);
}

TEST_F(HapticsFixture, PresetsLoadFromContentOnce) {
    // Empties the cache so that the first Load has to read the content, whatever ran earlier.
    engine::Assets::Clear();
    const HapticsSettings& tap = HapticsSettings::Load("Tap");
    EXPECT_EQ(tap.Type, HapticType::Single);
    // The same address shows that the second Load returned the cached object, so a change made to
    // a preset would be seen by everyone who loads it.
    EXPECT_EQ(&HapticsSettings::Load("Tap"), &tap);
    EXPECT_THROW(HapticsSettings::FromJson(engine::Json::parse(R"({"Type":"Buzz"})"), "x.json"), engine::ContentError);
    EXPECT_THROW(HapticsSettings::FromJson(engine::Json::parse(R"({"singleStrength":"hard"})"), "x.json"),
                 engine::ContentError);
    // The cached preset goes away here, so the reference tap must not be used after this point.
    engine::Assets::Clear();
}
