/*
 * Provides the shared setup for the slot machine tests: symbols, weights, config, templates and
 * the singletons a machine needs. SetUp prepares four symbols of equal weight; a test may then
 * change the symbols or the config, and MakeMachine builds a machine from them. The config, the
 * container and the weights are passed on by pointer. Rig queues a fixed outcome with the result
 * controller, which the next draw uses instead of the weights.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/meta/SlotMachineActions.h"
#include "src/meta/SlotMachineController.h"
#include "src/meta/SlotMachineEvents.h"
#include "src/meta/SlotMachineProvider.h"
#include "src/meta/SlotMachineResultController.h"
#include "src/meta/SlotMachineSettingsProvider.h"
#include "tests/economy/EconomyFixture.h"

namespace meta_test {

using namespace Brio::SlotMachine;
using Brio::Economy::Currency;
using engine::GameObject;

// A symbol whose prize is counted.
struct PrizeSymbol : SlotMachineSlotData {
    using SlotMachineSlotData::SlotMachineSlotData;
    int prizes = 0;
    void Action() override { ++prizes; }
};

// The three kit singletons, a currency manager (Coins and Spin) and row and slot templates:
// slots 100 high, 10 apart, in a strip measured as tall as its n + 3 slots.
class SlotMachineTest : public economy_test::EconomyTest {
protected:
    static constexpr float SlotHeight = 100, Spacing = 10;
    static constexpr const char* RowTemplate = "MetaTestRow";
    static constexpr const char* SlotTemplate = "MetaTestSlot";

    // Owns the symbols. The container and the weights table hold raw pointers to them, which stay
    // valid until the next UseSymbols.
    std::vector<std::unique_ptr<PrizeSymbol>> symbols;
    SlotDatasContainer container{"TestSymbols"};
    SlotsWeightsSettings weights;
    SlotMachineConfig config;
    Brio::Economy::CurrencyManager* manager = nullptr;
    SlotMachineProvider* provider = nullptr;
    SlotMachineResultController* results = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        currencies.currencySettings = {{Currency::Coins, 0, false, 0}, {Currency::Spin, 3, true, 10}};
        // Open until SetUp returns, so the settings provider has its weights pointer before the
        // scope closes.
        engine::WakeScope scope;
        manager = MakeManager();
        provider = GameObject::Create("SlotMachines")->AddComponent<SlotMachineProvider>();
        results = GameObject::Create("SlotResults")->AddComponent<SlotMachineResultController>();
        GameObject::Create("SlotSettings")->AddComponent<SlotMachineSettingsProvider>()->slotWeightSettings = &weights;
        UseSymbols(4);
        config.allSlotDatas = &container;
        config.rowTemplate = engine::TemplateRef(RowTemplate);
        RegisterTemplates();
    }

    // Replaces the symbols, the container and the weights together, giving each symbol weight 1.
    // The old symbols are destroyed, so a machine built on them has to be gone first, and the call
    // belongs before MakeMachine.
    void UseSymbols(int n) {
        symbols.clear();
        container.slotDatas.clear();
        weights.datasWeights.clear();
        for (int i = 0; i < n; ++i) {
            symbols.push_back(std::make_unique<PrizeSymbol>("Symbol" + std::to_string(i)));
            container.slotDatas.push_back(symbols.back().get());
            weights.datasWeights.push_back({symbols.back().get(), 1});
        }
    }
    int SymbolCount() const { return static_cast<int>(container.slotDatas.size()); }

    // The templates are functions that run when a row or slot is instantiated, so they measure
    // with the symbol count of that moment.
    void RegisterTemplates() {
        engine::Templates::Register(SlotTemplate, [] {
            GameObject* go = GameObject::Create("Slot");
            auto* rect = go->AddComponent<engine::RectTransform>();
            rect->sizeDelta = {100, SlotHeight};
            GameObject* centre = GameObject::Create("Center");
            centre->transform().SetParent(&go->transform(), false);
            auto* slot = go->AddComponent<SlotMachineSlot>();
            slot->rectTransform = rect;
            slot->centerElement = centre->AddComponent<engine::Image>();
            return go;
        });
        engine::Templates::Register(RowTemplate, [this] {
            GameObject* go = GameObject::Create("Row");
            // The visible window is three slots high: 3 * 100 + 2 * 10 = 320.
            go->AddComponent<engine::RectTransform>()->sizeDelta = {100, 3 * SlotHeight + 2 * Spacing};
            GameObject* strip = GameObject::Create("Strip");
            strip->transform().SetParent(&go->transform(), false);
            auto* stripRect = strip->AddComponent<engine::RectTransform>();
            // What a content-size fitter would give the strip: its n + 3 slots.
            const int slots = SymbolCount() + std::min(SymbolCount(), 3);
            // Four symbols give 4 + 3 = 7 slots and a height of 7 * 100 + 6 * 10 = 760. With two
            // symbols only two copies fit, which gives 4 slots and 430.
            stripRect->sizeDelta = {100, slots * SlotHeight + (slots - 1) * Spacing};
            auto* layout = strip->AddComponent<engine::LayoutGroup>();
            layout->spacing = Spacing;
            auto* row = go->AddComponent<SlotMachineRow>();
            // The strip moves while the row object itself stays put, which is why StripY reads
            // this transform.
            row->rowTransform = &strip->transform();
            row->verticalLayoutTransform = stripRect;
            row->verticalLayoutGroup = layout;
            row->slotTemplate = engine::Templates::Find(SlotTemplate);
            return go;
        });
    }

    // A machine built from `config`, laid out by one frame.
    SlotMachineController* MakeMachine(bool withPayout = true) {
        SlotMachineController* machine;
        {
            // The inner block ends before the frame runs, so Config and the layout parent are set
            // by the time the machine is first updated.
            engine::WakeScope scope;
            GameObject* go = GameObject::Create("Machine");
            machine = go->AddComponent<SlotMachineController>();
            machine->Config = &config;
            machine->rowsLayoutGroup = &go->transform();
            if (withPayout) go->AddComponent<SlotMachineActions>();
        }
        world.Frame();
        return machine;
    }

    // Every spin lands on these symbols (one per row).
    void Rig(std::vector<SlotMachineSlotData*> outcome) {
        // The hook keeps its own copy of the outcome. A draw removes the hook that delivered, so
        // one call rigs one spin, and of several queued outcomes the last one added is used first.
        results->forcingMethods.push_back([outcome](std::vector<SlotMachineSlotData*>& out) { out = outcome; });
    }
    // at() throws for an index that has no row, so a machine with too few rows fails the test
    // plainly.
    static SlotMachineRow& Row(SlotMachineController* m, std::size_t i) { return *m->rows.at(i); }
    static float StripY(SlotMachineRow& row) { return row.rowTransform->localPosition().y; }
};

}  // namespace meta_test
