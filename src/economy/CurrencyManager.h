#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/economy/CurrenciesSettings.h"
#include "src/economy/Currency.h"
#include "src/economy/CurrencyData.h"
#include "src/foundation/PersistentSingleton.h"

namespace Brio::Economy {

// An amount set aside during a level and paid into the balances later.
struct LevelCurrency {
    Currency currency = Currency::Coins;
    std::int32_t currentAmount = 0;
};

// Owns every balance for the whole run: loads them at creation from Economy/<name>.json, adds up
// to the caps, spends, announces each change through CurrencyEvents and writes the files back
// when the app is paused or quits.
class CurrencyManager : public PersistentSingleton<CurrencyManager> {
public:
    CurrenciesSettings* settings = nullptr;  // editor reference; the mode's settings are used instead
    std::vector<CurrencyData> AllCurrencyDatas;
    std::vector<LevelCurrency> backpack;
    CurrenciesSettings* TargetCurrenciesSettings = nullptr;

    // 0 (with an error line) for a currency without a balance record.
    int GetAmountOf(Currency currency);
    bool CanSpend(Currency currency, int amount);
    // Capped add; the gained event carries the amount asked for, also when the cap cut it short.
    void AddCurrency(Currency currency, int amount);
    // No test of the balance: callers test first. The balance may go below zero.
    void SpendCurrency(Currency currency, int amount);
    void ResetCurrency(Currency targetCurrency, bool invokeEvent);
    CurrencyData* GetCurrencyData(Currency currency);

    std::string SavePath(const std::string& dataName) const;
    // The registered manager; without one, nullptr after an error naming the user:
    // "CurrencyButton on Buy: there is no CurrencyManager."
    static CurrencyManager* InstanceFor(std::string_view userClass, const engine::Component& user);
    // Fills AllCurrencyDatas from the files, or the starting amounts (run at creation).
    void LoadCurrencyDatas();
    void SaveData();

    void AddLevelCurrency(Currency currency, int amount);
    void RemoveLevelCurrency(Currency currency);
    void CollectLevelCurrency();
    void ClearBackpack();
    LevelCurrency& GetMatchingCurrency(Currency currency);

protected:
    void Awake() override;
    // Debug key C: AddCurrency(Coins, 10), in every build.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    CurrencyData LoadRecord(const CurrencySettings& entry, const std::string& path);
    CurrencyData* GetCurrencyDataQuiet(Currency currency);
};

}  // namespace Brio::Economy
