#pragma once

namespace Brio::Settings {

// Base of the framework's settings assets; a container finds them by their run-time type.
class SettingsSO {
public:
    virtual ~SettingsSO() = default;
};

}  // namespace Brio::Settings
