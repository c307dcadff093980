/*
 * Pays a currency whenever a due moment in UTC has passed, also for time spent outside the app.
 * Awake loads the saved due moment and, if it is already past, pays the missed periods as one sum;
 * from then on FixedUpdate pays a single amount each time the moment comes. Each payment sets the
 * next due moment one period from now. That moment is the only state saved, under the name of the
 * settings, on pause and quit.
 */
#include "src/economy/CurrencyOverTimeController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/store/Files.h"
#include "engine/store/UtcTime.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/SavesDirectories.h"

namespace Brio::Economy {

using DebugsController::DebugType;

engine::Json CurrencyOverTimeData::ToJson() const {
    engine::Json json = engine::Json::object();
    // Stored as UTC text, the form LoadData parses back.
    json["_resetDate"] = engine::UtcTime::Format(_resetDate);
    return json;
}

void CurrencyOverTimeController::Awake() {
    if (!settings) {
        engine::Log::Error("CurrencyOverTimeController on " + name() + " has no settings; it does nothing.");
        return;
    }
    LoadData();
    // Must follow LoadData, which sets the due moment tested here.
    if (TimeToGive()) PayMissedPeriods();
}

void CurrencyOverTimeController::FixedUpdate() {
    if (!settings || !TimeToGive()) return;
    // The due moment moves on before the payment, so handlers of the currency events already find
    // the next one in place.
    SetResetDate();
    Refresh();
}

void CurrencyOverTimeController::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void CurrencyOverTimeController::OnApplicationQuit() { SaveData(); }

std::string CurrencyOverTimeController::SavePath(const std::string& dataName) const {
    return Saves::SavesDirectories::RecordPath(Saves::SaveType::Economy, dataName, "CurrencyOverTimeController",
                                               "refill dates");
}

void CurrencyOverTimeController::LoadData() {
    std::string path = SavePath(settings->name);
    auto result = path.empty() ? engine::JsonFile::Result{} : engine::JsonFile::Load(path);
    if (result.status == engine::JsonFile::Status::Unreadable) {
        // Not damaged: it stays as it is and is not written over.
        engine::Log::Error("CurrencyOverTimeData at path: " + path + " cannot be read (" + result.error +
                           "); it is left alone and the refill waits one period.");
        SetResetDate();
        return;
    }
    if (result.status != engine::JsonFile::Status::Missing) {
        std::optional<engine::Clock::TimePoint> date;
        std::string problem = result.error;
        if (result.status == engine::JsonFile::Status::Loaded) {
            // Only an object can be searched by key; for other JSON values the end iterator stands
            // for "not found", so they share the path of a missing field.
            auto it = result.document.is_object() ? result.document.find("_resetDate") : result.document.end();
            if (it != result.document.end() && it->is_string()) date = engine::UtcTime::Parse(it->get<std::string>());
            problem = "field \"_resetDate\" missing or not a UTC date";
        }
        if (date) {
            Reset_date = *date;
            DebugsController::Send("Loaded CurrencyOverTimeData at path: " + path, DebugType::Normal);
            return;
        }
        // Without a usable date the missed time cannot be counted, so the file is put aside and
        // the wait starts over with no payment.
        std::string aside = engine::JsonFile::KeepAside(path);
        engine::Log::Error(engine::Format("CurrencyOverTimeData at path: {0} could not be read ({1}); it was kept as "
                                          "{2} and the refill waits one period.",
                                          path, problem, aside.empty() ? std::string("is") : aside));
        SetResetDate();
        return;
    }
    // On a first run the wait also starts now, so with a positive period Awake finds nothing due
    // and pays nothing.
    SetResetDate();
    DebugsController::Send("Save for CurrencyOverTimeData with name " + settings->name + " doesnt exist. Creating new one",
                           DebugType::Normal);
}

void CurrencyOverTimeController::PayMissedPeriods() {
    // Each end apart: a due moment saved centuries back would overflow the clock's 64-bit difference.
    using Seconds = std::chrono::duration<double>;
    double elapsed64 = Seconds(engine::Clock::UtcNow().time_since_epoch()).count() -
                       Seconds(Reset_date.time_since_epoch()).count();
    float elapsed = static_cast<float>(elapsed64);
    float period = static_cast<float>(static_cast<double>(settings->PeriodSeconds()));
    double grants = 1;
    if (period > 0) {
        // Due 100 s ago with a period of 60 s, the ratio 1.67 rounds to 2 and one more makes 3
        // grants; only 20 s late, 0.33 rounds to 0 and leaves 1.
        float ratio = elapsed / period;
        // Nearest, halves to even, plus the period that fell due.
        grants = static_cast<double>(std::nearbyint(ratio)) + 1;
    } else {
        engine::Log::Error("CurrencyOverTimeSettings " + settings->name + " has no period; one grant is paid.");
    }
    // Clamped while still a double, because converting a value outside the integer range is
    // undefined. The lower bound keeps at least one grant.
    grants = std::clamp(grants, 1.0, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    std::int64_t total = static_cast<std::int64_t>(grants) * settings->Amount;
    // The product is formed in 64 bits and cut to the 32-bit range before the cast to int: 3
    // grants of 5 pass as 15, while a huge total stops at the edge.
    total = std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    // One call for the whole sum, so the cap is applied once and listeners hear of one gain
    // instead of one per period.
    if (CurrencyManager* manager = CurrencyManager::InstanceFor("CurrencyOverTimeController", *this))
        manager->AddCurrency(settings->CurrencyToGive, static_cast<int>(total));
    SetResetDate();
}

void CurrencyOverTimeController::SaveData() {
    if (!settings) return;
    std::string path = SavePath(settings->name);
    if (path.empty()) return;
    CurrencyOverTimeData data{Reset_date};
    if (engine::Files::WriteAllText(path, engine::JsonFile::Dump(data.ToJson(), -1)))
        DebugsController::Send("Saved CurrencyOverTimeData at path: " + path, DebugType::Normal);
}

// The due moment itself already counts as due.
bool CurrencyOverTimeController::TimeToGive() const { return Reset_date <= engine::Clock::UtcNow(); }

void CurrencyOverTimeController::SetResetDate() {
    // Counted from the present, not from the old due moment, so a late payment shifts the later
    // ones as well.
    Reset_date = engine::Clock::UtcNow() + std::chrono::seconds(settings->PeriodSeconds());
}

void CurrencyOverTimeController::Refresh() {
    if (CurrencyManager* manager = CurrencyManager::InstanceFor("CurrencyOverTimeController", *this))
        manager->AddCurrency(settings->CurrencyToGive, settings->Amount);
}

}  // namespace Brio::Economy
