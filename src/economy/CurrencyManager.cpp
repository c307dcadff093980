/*
 * Keeps the balances in memory between loading and saving. Awake takes the current game mode's
 * settings and builds one record per listed currency, from its file or its starting amount;
 * adding, spending and resetting change those records, and SaveData writes them out on pause or
 * quit. A gain or spend stores the new amount before it raises its events, so a handler that reads
 * the balance sees the change. Level earnings wait in the backpack, which is not saved, until
 * CollectLevelCurrency pays them through AddCurrency and its caps.
 */
#include "src/economy/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/Files.h"
#include "engine/store/JsonRead.h"
#include "src/economy/CurrencyEvents.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/ui/RichTextExtensions.h"

namespace Brio::Economy {

using DebugsController::DebugType;
using UI::RichText::RichTextExtensions;

namespace {

// Balances are 32-bit; a sum past the range stops at its edge instead of wrapping.
int Saturate(std::int64_t value) {
    // The sum must already be 64-bit when it gets here: 2147483647 + 10 arrives as 2147483657 and
    // is cut to 2147483647, while a 32-bit sum would have overflowed in the caller.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

void MissingRecord(Currency currency) {
    DebugsController::Send(engine::Format("Failed to get CurrencyData with currency {0}. Make sure it exists inside "
                                          "CurrencySettings.",
                                          CurrencyName(currency)),
                           DebugType::Error);
}

// The game mode provider and its current settings have to exist before the manager wakes;
// otherwise the result is nullptr.
CurrenciesSettings* FindTargetSettings() {
    auto& provider = GameModes::GameModeProvider::Instance;
    if (!provider || !provider->CurrentSettings()) return nullptr;
    return provider->CurrentSettings()->GetSettings<CurrenciesSettings>();
}

}  // namespace

void CurrencyManager::Awake() {
    PersistentSingleton::Awake();
    // An instance the base class has flagged as destroyed stops before loading. Its record list
    // stays empty, so a later SaveData on it writes no files.
    if (wasDestroyed) return;
    TargetCurrenciesSettings = FindTargetSettings();
    if (!TargetCurrenciesSettings)
        engine::Log::Error("CurrencyManager: the current game mode has no CurrenciesSettings; no currency is loaded.");
    // Also run without settings: the list then stays empty, and later lookups report the missing
    // record and give 0.
    LoadCurrencyDatas();
}

void CurrencyManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) AddCurrency(Currency::Coins, 10);
}

void CurrencyManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void CurrencyManager::OnApplicationQuit() { SaveData(); }

std::string CurrencyManager::SavePath(const std::string& dataName) const {
    return Saves::SavesDirectories::RecordPath(Saves::SaveType::Economy, dataName, "CurrencyManager", "balances");
}

CurrencyManager* CurrencyManager::InstanceFor(std::string_view userClass, const engine::Component& user) {
    if (!Instance) {
        engine::Log::Error(engine::Format("{0} on {1}: there is no CurrencyManager.", userClass, user.name()));
        return nullptr;
    }
    return Instance.Get();
}

void CurrencyManager::LoadCurrencyDatas() {
    // Starting from an empty list makes a repeated load possible, but it drops unsaved changes and
    // invalidates pointers handed out by GetCurrencyData.
    AllCurrencyDatas.clear();
    if (!TargetCurrenciesSettings) return;
    for (const CurrencySettings& entry : TargetCurrenciesSettings->currencySettings) {
        // A second entry would write a stale balance over the first one's file at the next save.
        if (GetCurrencyDataQuiet(entry.currency)) {
            engine::Log::Warning(engine::Format("Currency {0} is listed more than once in CurrenciesSettings; only its "
                                                "first entry is used.",
                                                CurrencyName(entry.currency)));
            continue;
        }
        std::string path = SavePath(CurrencyName(entry.currency));
        // An empty path means there is no place to load from, so the record takes its starting
        // amount without touching the disk.
        AllCurrencyDatas.push_back(path.empty() ? CurrencyData{entry.currency, entry.startingAmount}
                                                : LoadRecord(entry, path));
    }
}

// Begins with the starting amount and lets a good file replace it. A missing file is normal and
// stays silent, an unreadable one is logged, and a damaged one is put aside and logged; those
// three all end with the starting amount.
CurrencyData CurrencyManager::LoadRecord(const CurrencySettings& entry, const std::string& path) {
    CurrencyData data{entry.currency, entry.startingAmount};
    auto result = engine::JsonFile::Load(path);
    if (result.status == engine::JsonFile::Status::Missing) return data;
    if (result.status == engine::JsonFile::Status::Unreadable) {
        // Not damaged: it stays as it is and is not written over.
        engine::Log::Error(engine::Format("CurrencyData at path: {0} cannot be read ({1}); it is left alone and {2} "
                                          "starts at {3} for this session.",
                                          path, result.error, CurrencyName(entry.currency), entry.startingAmount));
        return data;
    }

    bool damaged = result.status == engine::JsonFile::Status::Corrupt;
    std::string problem = result.error;
    // Text can be valid JSON and still be a list or a number, so the type is checked before any
    // field is read.
    if (!damaged && !result.document.is_object()) {
        damaged = true;
        problem = std::string("expected a record (object), found ") + result.document.type_name();
    }
    if (!damaged) {
        auto context = engine::JsonRead::Context::Save(path);
        std::int32_t stored = static_cast<std::int32_t>(entry.currency);
        // A wrong currency inside the file is only reported, since the file name decides the
        // owner. If the Coins file holds 2, the report says it holds 2 and belongs to 1, and its
        // amount is still loaded into Coins.
        if (engine::JsonRead::Field(result.document, "_currency", stored, context) &&
            stored != static_cast<std::int32_t>(entry.currency))
            engine::JsonRead::Report(context, "_currency",
                                     engine::Format("holds {0}, the file belongs to {1}", stored,
                                                    static_cast<std::int32_t>(entry.currency)));
        // Presence is asked separately to tell two cases apart: a record without an amount keeps
        // the starting amount and its file, while an amount that is there but cannot be read makes
        // the file damaged.
        bool hasAmount = result.document.contains("_amount");
        if (!engine::JsonRead::Field(result.document, "_amount", data._amount, context) && hasAmount) {
            damaged = true;
            problem = "field \"_amount\" unreadable";
        }
    }
    if (damaged) {
        // KeepAside gives the name for the log line; when it is empty the message reads "it was
        // kept as is".
        std::string aside = engine::JsonFile::KeepAside(path);
        engine::Log::Error(engine::Format("CurrencyData at path: {0} could not be read ({1}); it was kept as {2} and "
                                          "{3} starts at {4}.",
                                          path, problem, aside.empty() ? std::string("is") : aside,
                                          CurrencyName(entry.currency), entry.startingAmount));
        // Built afresh instead of returning data, so nothing a failed field read may have left
        // there becomes the balance.
        return CurrencyData{entry.currency, entry.startingAmount};
    }
    DebugsController::Send("Loaded CurrencyData at path: " + path, DebugType::Normal);
    return data;
}

void CurrencyManager::SaveData() {
    for (const CurrencyData& data : AllCurrencyDatas) {
        std::string path = SavePath(CurrencyName(data._currency));
        if (path.empty()) return;
        // Each currency has its own file, so a write that fails does not stop the remaining ones
        // from being saved.
        if (engine::Files::WriteAllText(path, data.ToText()))
            DebugsController::Send("Saved CurrencyData at path: " + path, DebugType::Normal);
    }
}

// The lookup without an error line, for loading, where finding no record is the expected case. The
// pointer leads into AllCurrencyDatas and holds only until that list is rebuilt.
CurrencyData* CurrencyManager::GetCurrencyDataQuiet(Currency currency) {
    for (auto& data : AllCurrencyDatas)
        if (data._currency == currency) return &data;
    return nullptr;
}

CurrencyData* CurrencyManager::GetCurrencyData(Currency currency) {
    CurrencyData* data = GetCurrencyDataQuiet(currency);
    if (!data) MissingRecord(currency);
    return data;
}

int CurrencyManager::GetAmountOf(Currency currency) {
    CurrencyData* data = GetCurrencyData(currency);
    return data ? data->_amount : 0;
}

// A currency without a record counts as 0, so asking for 5 is refused but asking for 0 is granted.
bool CurrencyManager::CanSpend(Currency currency, int amount) { return GetAmountOf(currency) >= amount; }

void CurrencyManager::AddCurrency(Currency currency, int amount) {
    // Adding needs two things: the settings entry, which holds the cap, and the balance record. If
    // either is missing, nothing changes and no event is raised.
    CurrencySettings* entry =
        TargetCurrenciesSettings ? TargetCurrenciesSettings->GetCorrectSettingsFromCurrency(currency) : nullptr;
    if (!entry) {
        DebugsController::Send(engine::Format("CurrencySettings for {0} do not exist. Make sure it exists, No currency "
                                              "was added...",
                                              CurrencyName(currency)),
                               DebugType::Error);
        return;
    }
    CurrencyData* data = GetCurrencyData(currency);
    if (!data) return;
    int current = data->_amount;
    int newAmount = Saturate(static_cast<std::int64_t>(current) + amount);
    if (entry->hasMax) {
        // At or above the cap the call ends without an event. This also protects a balance that is
        // already higher: with 120 stored and a cap of 100, the min below would otherwise lower it
        // to 100.
        if (current >= entry->maxAmountAllowed) {
            DebugsController::Send(engine::Format("Already have MaxAmount of currency {0}. No currency will be added.",
                                                  CurrencyName(currency)),
                                   DebugType::Normal);
            return;
        }
        // With a cap of 100, a balance of 95 and 10 added, the sum 105 is stored as 100, and the
        // gained event carries 100 and 10.
        newAmount = std::min(newAmount, entry->maxAmountAllowed);
    }
    data->_amount = newAmount;
    DebugsController::Send(engine::Format("{0} {1} of currency {2}. New amount: {3}",
                                          RichTextExtensions::SetColor("Gained", engine::Color::Green()), amount,
                                          CurrencyName(currency), newAmount),
                           DebugType::Normal);
    // Raised only after the record is written, so a handler that calls GetAmountOf gets the new
    // balance.
    CurrencyEvents::OnCurrencyGained.Raise(currency, newAmount, amount);
    CurrencyEvents::OnCurrencyUpdated.Raise(currency, newAmount);
}

void CurrencyManager::SpendCurrency(Currency currency, int amount) {
    CurrencyData* data = GetCurrencyData(currency);
    if (!data) return;
    // A balance of 3 less 5 is stored as -2; the only floor is the 32-bit minimum. CanSpend is the
    // test to make beforehand.
    int newAmount = Saturate(static_cast<std::int64_t>(data->_amount) - amount);
    data->_amount = newAmount;
    DebugsController::Send(engine::Format("{0} {1} from currency {2}. New amount: {3}",
                                          RichTextExtensions::SetColor("Spent", engine::Color::Red()), amount,
                                          CurrencyName(currency), newAmount),
                           DebugType::Normal);
    CurrencyEvents::OnCurrencySpent.Raise(currency, newAmount, amount);
    CurrencyEvents::OnCurrencyUpdated.Raise(currency, newAmount);
}

// Sets the balance to 0, not to the starting amount. Only the update event can follow, never the
// spent one; without invokeEvent, listeners keep showing the old balance until something else
// refreshes them.
void CurrencyManager::ResetCurrency(Currency targetCurrency, bool invokeEvent) {
    CurrencyData* data = GetCurrencyData(targetCurrency);
    if (!data) return;
    data->_amount = 0;
    if (invokeEvent) CurrencyEvents::OnCurrencyUpdated.Raise(targetCurrency, 0);
}

// Finds or creates, so even a mere lookup leaves an entry of 0 behind. The reference points into
// the backpack and must not be kept across calls that add or remove entries.
LevelCurrency& CurrencyManager::GetMatchingCurrency(Currency currency) {
    for (auto& entry : backpack)
        if (entry.currency == currency) return entry;
    DebugsController::Send(engine::Format("LevelCurrency of type {0} does not exist yet on backpack. Creating new "
                                          "LevelCurrency with that currency type.",
                                          CurrencyName(currency)),
                           DebugType::Normal);
    backpack.push_back(LevelCurrency{currency, 0});
    return backpack.back();
}

void CurrencyManager::AddLevelCurrency(Currency currency, int amount) {
    LevelCurrency& entry = GetMatchingCurrency(currency);
    entry.currentAmount = Saturate(static_cast<std::int64_t>(entry.currentAmount) + amount);
}

void CurrencyManager::RemoveLevelCurrency(Currency currency) {
    Currency target = GetMatchingCurrency(currency).currency;
    auto it = std::find_if(backpack.begin(), backpack.end(), [&](const LevelCurrency& e) { return e.currency == target; });
    if (it != backpack.end()) backpack.erase(it);
}

void CurrencyManager::CollectLevelCurrency() {
    // A handler of the events may touch the backpack, so pay from a copy.
    std::vector<LevelCurrency> entries = backpack;
    // Every entry is paid on its own, with its own cap test and events. What a cap cuts off is not
    // kept, because the backpack is emptied afterwards.
    for (const LevelCurrency& entry : entries) AddCurrency(entry.currency, entry.currentAmount);
    ClearBackpack();
}

void CurrencyManager::ClearBackpack() { backpack.clear(); }

}  // namespace Brio::Economy
