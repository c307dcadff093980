#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "src/foundation/SettingsSO.h"

namespace Brio::Settings {

// The settings assets of one game mode, in editor order. The assets are shared and outlive it.
class SettingsContainer {
public:
    std::vector<SettingsSO*> AllSettings;

    // The first asset that is a T (subclasses included), or nullptr after a debug-build message.
    template <class T>
    SettingsSO* GetSettingsFromType() const {
        for (SettingsSO* s : AllSettings)
            if (dynamic_cast<T*>(s)) return s;
        ReportMissing(FullTypeName(typeid(T).name()));
        return nullptr;
    }
    template <class T>
    T* GetSettings() const {
        return dynamic_cast<T*>(GetSettingsFromType<T>());
    }

    // "Brio.UI.Windows.WindowSettings" for Brio::UI::Windows::WindowSettings.
    static std::string FullTypeName(const char* mangled);

private:
    static void ReportMissing(const std::string& typeName);
};

}  // namespace Brio::Settings
