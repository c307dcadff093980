#pragma once
#include <string>

#include "engine/core/Template.h"

namespace engine {
class Sprite;
}

namespace Brio::SlotMachine {

// One symbol of the slot machine. Symbols are compared by identity, never by content.
class SlotMachineSlotData {
public:
    explicit SlotMachineSlotData(std::string name = "SlotMachineSlotData") : assetName(std::move(name)) {}
    virtual ~SlotMachineSlotData() = default;

    engine::Sprite* icon = nullptr;          // may be empty: the slot keeps its template's picture
    engine::TemplateRef landingOnFeedback;   // may be empty

    // The prize of a spin whose rows all landed on this symbol; a prize-giving kind overrides it.
    virtual void Action() {}

    const std::string& name() const { return assetName; }

private:
    std::string assetName;
};

}  // namespace Brio::SlotMachine
