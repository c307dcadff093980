/*
 * Turns the slot machine's JSON documents into typed objects: each loader hands
 * engine::ContentLoader a path and a lambda that builds the object from the parsed document. The
 * loaders follow the references between documents, so loading a machine also loads its container,
 * and the container loads its symbols. A weights table loads the symbols it names, but no machine
 * refers to it, so it has to be asked for separately.
 */
#include "src/meta/SlotMachineAssets.h"

#include <memory>

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/JsonRead.h"
#include "src/meta/NamedAssets.h"

namespace Brio::SlotMachine {

using engine::Assets;
using engine::JsonRead;

namespace {
// Each loader appends its own subfolder, the name and the extension: LoadSlotData("cherry") reads
// meta/slotmachine/symbols/cherry.json.
constexpr const char* Folder = "meta/slotmachine/";

}  // namespace

SlotMachineSlotData& SlotMachineAssets::LoadSlotData(const std::string& name) {
    return engine::ContentLoader::Load<SlotMachineSlotData>(
        name, std::string(Folder) + "symbols/" + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            // The symbol takes its name from the request, not from a field in the document; the
            // debug line of each spin prints it.
            auto data = std::make_unique<SlotMachineSlotData>(name);
            data->icon = NamedAssets::SpriteField(document, "icon", context);
            data->landingOnFeedback = NamedAssets::TemplateField(document, "landingOnFeedback", context);
            return data;
        });
}

SlotDatasContainer& SlotMachineAssets::LoadContainer(const std::string& name) {
    return engine::ContentLoader::Load<SlotDatasContainer>(
        name, std::string(Folder) + "containers/" + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            std::vector<std::string> symbols;
            JsonRead::Field(document, "slotDatas", symbols, context);
            auto container = std::make_unique<SlotDatasContainer>(name);
            // Keeps the document's order. The container stores bare pointers, so the symbols must
            // stay loaded for as long as it is used.
            for (const std::string& symbol : symbols) container->slotDatas.push_back(&LoadSlotData(symbol));
            return container;
        });
}

SlotsWeightsSettings& SlotMachineAssets::LoadWeights(const std::string& name) {
    return engine::ContentLoader::Load<SlotsWeightsSettings>(
        name, std::string(Folder) + "weights/" + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            // Starting as an array, not as a null value, lets a list that Field leaves unfilled
            // pass the check below and end as an empty table.
            engine::Json list = engine::Json::array();
            JsonRead::Field(document, "datasWeights", list, context);
            if (!list.is_array()) JsonRead::Report(context, "datasWeights", "expected a list (array)");
            auto weights = std::make_unique<SlotsWeightsSettings>();
            for (std::size_t i = 0; i < list.size(); ++i) {
                // The index goes into the context so that a report points at the entry: the third
                // one is named datasWeights[2].
                auto entryContext = context.Child("datasWeights[" + std::to_string(i) + "]");
                std::string type;
                SlotDataWeight entry;
                if (!JsonRead::Field(list[i], "type", type, entryContext) || type.empty())
                    JsonRead::Report(entryContext, "type", "a symbol name is required");
                // A weight that is not filled in stays 0, and the draw then passes over the entry
                // because it adds nothing to the running total.
                JsonRead::Field(list[i], "weight", entry.weight, entryContext);
                entry.type = &LoadSlotData(type);
                weights->datasWeights.push_back(entry);
            }
            return weights;
        });
}

SlotMachineConfig& SlotMachineAssets::LoadConfig(const std::string& name) {
    return engine::ContentLoader::Load<SlotMachineConfig>(
        name, std::string(Folder) + "machines/" + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            auto config = std::make_unique<SlotMachineConfig>();
            std::string container;
            if (!JsonRead::Field(document, "allSlotDatas", container, context) || container.empty())
                JsonRead::Report(context, "allSlotDatas", "a symbols container is required");
            config->allSlotDatas = &LoadContainer(container);
            config->rowTemplate = NamedAssets::TemplateField(document, "rowTemplate", context);
            // Whatever Field leaves alone keeps the default from SlotMachineConfig, such as 3
            // rows, 5 spins or 0.2 between starts.
            JsonRead::Field(document, "numberOfRows", config->numberOfRows, context);
            JsonRead::Field(document, "delayBetweenStartSpins", config->delayBetweenStartSpins, context);
            JsonRead::Field(document, "numberOfSpins", config->numberOfSpins, context);
            JsonRead::Field(document, "spinDuration", config->spinDuration, context);
            JsonRead::Field(document, "landingSpeed", config->landingSpeed, context);
            JsonRead::Field(document, "delayBeforeRewards", config->delayBeforeRewards, context);
            JsonRead::Field(document, "BaseReward", config->BaseReward, context);
            config->BaseRewardFeedback = NamedAssets::TemplateField(document, "BaseRewardFeedback", context);
            return config;
        });
}

}  // namespace Brio::SlotMachine
