#include "src/foundation/SettingsContainer.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Format.h"
#include "src/foundation/DebugsController.h"
#include "src/ui/RichTextExtensions.h"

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
    using Brio::UI::RichText::RichTextExtensions;
    DebugsController::Send(engine::Format("{0} to find SettingsSO with type {1}",
                                          RichTextExtensions::SetColor("Failed", engine::Color::Red()), typeName),
                           DebugsController::DebugType::Normal);
}

}  // namespace Brio::Settings
