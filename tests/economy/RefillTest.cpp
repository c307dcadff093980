/*
 * Checks timed currency refills: the due moment is saved, missed periods are paid when a
 * controller loads, later grants come from the fixed step, and a label counts down to the next
 * one. MakeRefill wakes a provider with one controller child, and tests steer it by writing a save
 * beforehand or by moving the world's clock. Tests that build several refills destroy the provider
 * object in between. The timer text and the settings parser are checked without a world.
 */
#include <chrono>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/ContentError.h"
#include "engine/store/UtcTime.h"
#include "engine/ui/Text.h"
#include "src/economy/CurrenciesOverTimeProvider.h"
#include "src/economy/CurrencyOverTimeController.h"
#include "src/economy/CurrencyOverTimeDisplay.h"
#include "tests/economy/EconomyFixture.h"

using namespace economy_test;
using namespace std::chrono;
using engine::LogCapture;
using engine::LogType;

namespace {

class RefillTest : public EconomyTest {
protected:
    // After the name and currency come the amount, hours and minutes: one coin every hour. The
    // name is also the name of the save file.
    CurrencyOverTimeSettings refill{"CoinRefill", Currency::Coins, 1, 1, 0};
    CurrencyManager* manager = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        // The manager has to exist before a refill wakes, because a catch-up is paid into it
        // during loading.
        manager = MakeManager();
    }
    // A provider with one controller child, woken together as a scene would wake them.
    CurrencyOverTimeController* MakeRefill(CurrencyOverTimeSettings& settings) {
        // Nothing wakes until the scope ends, so the controller finds its settings and the
        // provider finds its child. By the time this returns, the save is loaded and any catch-up
        // paid.
        world.runtime().BeginWakeScope();
        auto* providerObject = engine::GameObject::Create("Refills");
        auto* child = engine::GameObject::Create(settings.name);
        child->transform().SetParent(&providerObject->transform(), false);
        auto* controller = child->AddComponent<CurrencyOverTimeController>();
        controller->settings = &settings;
        providerObject->AddComponent<CurrenciesOverTimeProvider>();
        world.runtime().EndWakeScope();
        return controller;
    }
    // Call this before MakeRefill, since the record is read when the controller wakes.
    void WriteDue(engine::Clock::TimePoint due) {
        WriteSave(refill.name, R"({"_resetDate":")" + engine::UtcTime::Format(due) + "\"}");
    }
    int Coins() { return manager->GetAmountOf(Currency::Coins); }
};

}  // namespace

TEST_F(RefillTest, WithoutASaveNothingIsGrantedAndTheRefillWaitsOnePeriod) {
    LogCapture log;
    CurrencyOverTimeController* controller = MakeRefill(refill);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(controller->Reset_date, world.UtcNow() + hours(1));
    EXPECT_TRUE(log.Contains("Save for CurrencyOverTimeData with name CoinRefill doesnt exist. Creating new one"));
}

// The count is lateness divided by the period, rounded with halves to the even number, plus one
// for the grant that was due. With a period of 1 h 30 min, 15,000 s / 5,400 s is about 2.78, which
// rounds to 3 and pays 4.
TEST_F(RefillTest, CatchUpPaysTheRoundedNumberOfMissedPeriodsPlusOne) {
    struct Case {
        int hoursToReset, minutesToReset;
        seconds late;
        int grants;
    };
    const Case cases[] = {
        {1, 0, seconds(0), 1},        {1, 0, seconds(1440), 1},   // 0.4 h
        {1, 0, seconds(2160), 2},                                 // 0.6 h
        {1, 0, seconds(9000), 3},                                 // 2.5 h: the half goes to the even 2
        {1, 0, seconds(12600), 5},                                // 3.5 h: to the even 4
        {1, 30, seconds(4 * 3600 + 600), 4},                      // ratio about 2.78
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.late.count());
        refill.HoursToReset = c.hoursToReset;
        refill.MinutesToReset = c.minutesToReset;
        refill.Amount = 3;
        WriteDue(world.UtcNow() - c.late);
        // The balance carries over from case to case, so only the difference is checked.
        int before = Coins();
        events.clear();
        CurrencyOverTimeController* controller = MakeRefill(refill);
        EXPECT_EQ(Coins() - before, 3 * c.grants);
        // The two events are one "Gained" and one "Updated"; a loop that paid grant by grant would
        // record more.
        EXPECT_EQ(events.size(), 2u) << "one add for the whole catch-up";
        // The next period starts now and not at the missed due moment, so the part lost or won by
        // rounding is not carried on.
        EXPECT_EQ(controller->Reset_date, world.UtcNow() + seconds(refill.PeriodSeconds()));
        // The parent is the provider object; destroying it takes the controller along, so the next
        // case starts with a new pair.
        engine::DestroyImmediate(&controller->transform().parent()->gameObject());
    }
}

TEST_F(RefillTest, ACatchUpPastTheBalanceRangeStopsAtItsEdgeAndAPeriodOfZeroPaysOnce) {
    refill.Amount = 2'000'000'000;
    // Two hours late gives 2 + 1 = 3 grants, or 6,000,000,000 coins, which is more than an int can
    // hold.
    WriteDue(world.UtcNow() - hours(2));
    CurrencyOverTimeController* controller = MakeRefill(refill);
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
    engine::DestroyImmediate(&controller->transform().parent()->gameObject());

    // Back to zero from the largest int, so that the single coin below can be seen.
    manager->ResetCurrency(Currency::Coins, false);
    CurrencyOverTimeSettings instant{"Instant", Currency::Coins, 1, 0, 0};
    // The world's clock starts at 12:00 on this day, so the record is an hour late. Dividing that
    // hour by a period of zero gives no usable count, hence the fixed single grant.
    WriteSave("Instant", R"({"_resetDate":"2026-01-01T11:00:00Z"})");
    LogCapture log;
    MakeRefill(instant);
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "CurrencyOverTimeSettings Instant has no period; one grant is paid."));
}

TEST_F(RefillTest, AfterARestartWithTheClockMovedForwardTheMissedPeriodsArePaid) {
    CurrencyOverTimeController* controller = MakeRefill(refill);
    // Pausing is enough to write the record: the start at 12:00 plus one hour.
    world.runtime().RaiseApplicationPause(true);
    EXPECT_EQ(ReadSave("CoinRefill"), R"({"_resetDate":"2026-01-01T13:00:00Z"})");
    world.runtime().RaiseApplicationQuit();
    engine::DestroyImmediate(&controller->transform().parent()->gameObject());
    world.Frame();

    world.AdvanceClock(hours(4) + minutes(30));  // 3.5 periods past the due moment
    LogCapture log;
    controller = MakeRefill(refill);
    EXPECT_TRUE(log.Contains("Loaded CurrencyOverTimeData at path: " + SaveFile("CoinRefill")));
    // The clock now reads 16:30 and the refill was due at 13:00. 3.5 periods round to 4, plus one
    // is 5, and 10 + 5 = 15.
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(controller->Reset_date, world.UtcNow() + hours(1));
}

TEST_F(RefillTest, TheFixedStepGrantsOnceWhenDueAndTheCapStillHolds) {
    CurrencyOverTimeController* controller = MakeRefill(refill);
    world.Seconds(0.5f);
    EXPECT_EQ(Coins(), 10) << "not due yet";

    world.AdvanceClock(hours(1));
    world.Seconds(0.5f);  // many fixed steps; only the first is due
    EXPECT_EQ(Coins(), 11);
    // Stepping frames does not move the UTC clock, so this is exact even after half a second of
    // fixed steps.
    EXPECT_EQ(controller->Reset_date, world.UtcNow() + hours(1));

    engine::DestroyImmediate(&controller->transform().parent()->gameObject());
    // 25 Spin every 10 minutes: 90 + 25 would be 115, but the balance stops at its cap of 100.
    CurrencyOverTimeSettings spin{"SpinRefill", Currency::Spin, 25, 0, 10};
    MakeRefill(spin);
    // Exactly one period, so a refill must pay at its due moment and not only after it.
    world.AdvanceClock(minutes(10));
    world.Frames(3);
    EXPECT_EQ(manager->GetAmountOf(Currency::Spin), 100);
}

TEST_F(RefillTest, ADamagedRefillFileIsReportedKeptAsideAndWaitsOnePeriod) {
    // In order: JSON that is cut off, a date that cannot be read, a value of the wrong type and a
    // missing field.
    for (const char* text : {"{\"_resetDate\":", R"({"_resetDate":"yesterday"})", R"({"_resetDate":5})", "{}"}) {
        SCOPED_TRACE(text);
        // Removes the copy left by the previous case, so the check below sees the one made in this
        // case.
        engine::Files::Delete(SaveFile("CoinRefill") + ".corrupt");
        WriteSave("CoinRefill", text);
        LogCapture log;
        CurrencyOverTimeController* controller = MakeRefill(refill);
        EXPECT_TRUE(log.Contains(LogType::Error, "CurrencyOverTimeData at path: " + SaveFile("CoinRefill")));
        EXPECT_EQ(controller->Reset_date, world.UtcNow() + hours(1));
        // A damaged record pays nothing; it is treated like a first start, with a full period to
        // wait.
        EXPECT_EQ(Coins(), 10);
        EXPECT_EQ(engine::Files::ReadAllText(SaveFile("CoinRefill") + ".corrupt").value_or(""), text);
        engine::DestroyImmediate(&controller->transform().parent()->gameObject());
    }
}

TEST_F(RefillTest, TheProviderFindsControllersByTheirSettingsAsset) {
    CurrencyOverTimeController* controller = MakeRefill(refill);
    auto& provider = CurrenciesOverTimeProvider::Instance;
    EXPECT_EQ(provider->GetControllerBySettings(&refill), controller);
    // A copy with the same name and values but another address: the lookup compares pointers, not
    // names.
    CurrencyOverTimeSettings lookalike = refill;
    LogCapture log;
    EXPECT_EQ(provider->GetControllerBySettings(&lookalike), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Failed to get CurrencyOverTimeController which settings named CoinRefill. Returning null..."));
}

TEST(RefillTimerText, ShowsTheTwoLargestUnits) {
    struct Case {
        std::chrono::system_clock::duration span;
        bool ignoreSeconds;
        const char* text;
    };
    // A larger unit takes over only once its full size is passed: exactly 24 h still reads "24h
    // 00min", while 26 h 5 min reads "1d 02h". Fractions are cut towards zero, so 59,999 ms is 59
    // s and -500 ms is 0 s. With seconds ignored, hours and minutes are shown even when the hours
    // are 0.
    const Case cases[] = {
        {hours(26) + minutes(5), false, "1d 02h"},
        {hours(3) + minutes(7), false, "3h 07min"},
        {minutes(12) + seconds(5), false, "12min 05s"},
        {seconds(45), false, "45s"},
        {seconds(59), false, "59s"},
        {seconds(90), false, "1min 30s"},
        {hours(24), false, "24h 00min"},
        {hours(48) + minutes(1), false, "2d 00h"},
        {minutes(7) + seconds(59), true, "0h 07min"},
        {milliseconds(59999), false, "59s"},
        {seconds(60), false, "60s"},              // the parts alone would read 0s
        {minutes(60), false, "60min 00s"},        // and 0min 00s
        {minutes(60) + seconds(1), false, "1h 00min"},
        {seconds(0), false, "0s"},
        {milliseconds(-500), false, "0s"},
        {seconds(-3), false, "-3s"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyOverTimeDisplay::ToTimerString(c.span, c.ignoreSeconds), c.text);
}

TEST_F(RefillTest, TheDisplayCountsDownToTheNextGrant) {
    CurrencyOverTimeController* controller = MakeRefill(refill);
    // The display reads the amount through the shared settings, so a change made after the
    // controller woke still reaches the text.
    refill.Amount = 5;
    auto* object = engine::GameObject::Create("Countdown");
    auto* text = object->AddComponent<engine::Text>();
    auto* display = object->AddComponent<CurrencyOverTimeDisplay>();
    // Assigned only after AddComponent has returned; the first frame must still find the
    // controller.
    display->TargetSettings = &refill;
    world.Frame();
    EXPECT_EQ(text->text, "60min 00s");
    // 60 min 00 s less 47 min 55 s leaves 12 min 05 s.
    world.AdvanceClock(minutes(47) + seconds(55));
    world.Frame();
    EXPECT_EQ(text->text, "12min 05s");
    display->HasTextFormat = true;
    world.Frame();
    EXPECT_EQ(text->text, "You will get 5 in 12min 05s");

    // The first brace is never closed, so formatting fails. The label falls back to the bare time,
    // and two frames log a single error, not one each.
    display->textWrapper = "You will get {0 in {1}";
    LogCapture log;
    world.Frames(2);
    EXPECT_EQ(text->text, "12min 05s");
    EXPECT_EQ(log.CountType(LogType::Error), 1);
    (void)controller;
}

TEST_F(RefillTest, ADisplayWithoutAMatchingControllerLeavesItsTextAlone) {
    MakeRefill(refill);
    // A provider exists, but none of its controllers uses these settings.
    CurrencyOverTimeSettings other{"Other", Currency::Coins, 1, 1, 0};
    auto* object = engine::GameObject::Create("Countdown");
    auto* text = object->AddComponent<engine::Text>();
    text->text = "--";
    object->AddComponent<CurrencyOverTimeDisplay>()->TargetSettings = &other;
    world.Frames(2);
    EXPECT_EQ(text->text, "--");
}

// The name comes from the caller and not from the JSON. 1 h 30 min gives 3,600 + 1,800 = 5,400
// seconds.
TEST(RefillContent, SettingsAreReadByFieldNameAndBadOnesNameTheFileAndField) {
    auto ok = CurrencyOverTimeSettings::FromJson(
        engine::Json::parse(R"({"CurrencyToGive":"Spin","Amount":2,"HoursToReset":1,"MinutesToReset":30})"), "SpinRefill",
        "economy/SpinRefill.json");
    EXPECT_EQ(ok->name, "SpinRefill");
    EXPECT_EQ(ok->CurrencyToGive, Currency::Spin);
    EXPECT_EQ(ok->PeriodSeconds(), 5400);

    struct Bad {
        const char* json;
        const char* name;
        const char* field;
    };
    // The third entry has neither hours nor minutes; that empty period is reported under
    // MinutesToReset. The last two have valid JSON but a refused name, one equal to a currency's
    // name and one with a path in it. A name is no JSON field, so the reported field is empty.
    for (Bad b : {Bad{R"({"CurrencyToGive":"Gold","Amount":1,"HoursToReset":1})", "R", "CurrencyToGive"},
                  Bad{R"({"CurrencyToGive":8,"Amount":"x","HoursToReset":1})", "R", "Amount"},
                  Bad{R"({"CurrencyToGive":8,"Amount":1})", "R", "MinutesToReset"},
                  Bad{R"({"CurrencyToGive":8,"Amount":1,"HoursToReset":1})", "Spin", ""},
                  Bad{R"({"CurrencyToGive":8,"Amount":1,"HoursToReset":1})", "../x", ""}}) {
        SCOPED_TRACE(b.json);
        try {
            CurrencyOverTimeSettings::FromJson(engine::Json::parse(b.json), b.name, "economy/R.json");
            // Reached only when nothing was thrown; without it an accepted bad record would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "economy/R.json");
            EXPECT_EQ(e.field(), b.field);
        }
    }
}
