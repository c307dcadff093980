#pragma once
#include "src/foundation/RegisteredInterface.h"

namespace Brio::Settings {

class SettingsContainer;

// The settings registry of the selected game mode, for the modules below the game flow.
// GameModeProvider implements it and registers as it wakes.
class ModeSettingsSource : public RegisteredInterface<ModeSettingsSource> {
public:
    virtual ~ModeSettingsSource() = default;
    // Nothing before a mode is selected.
    virtual SettingsContainer* CurrentSettings() const = 0;
};

}  // namespace Brio::Settings
