#include "src/foundation/SettingsContainer.h"

#include <cxxabi.h>

#include <cstdlib>

#include "src/foundation/DebugsController.h"

namespace Brio::Settings {

std::string SettingsContainer::FullTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

void SettingsContainer::ReportMissing(const std::string& typeName) {
    DebugsController::FailedToFind("SettingsSO", typeName);
}

}  // namespace Brio::Settings
