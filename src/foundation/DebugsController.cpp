/*
 * Passes messages to the engine log in debug builds and silently drops them otherwise. Send picks
 * the log level from the type, and FailedToFind relies on its build test, while MissingReference
 * makes that test itself.
 */
#include "src/foundation/DebugsController.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace Brio::DebugsController {
namespace {
// Exists is asked first so that Current is not reached without a runtime; messages sent then are
// dropped.
bool IsDebugBuild() { return engine::Runtime::Exists() && engine::Runtime::Current().app.isDebugBuild; }
}  // namespace

void Send(std::string_view message, DebugType type) {
    if (!IsDebugBuild()) return;
    switch (type) {
        case DebugType::Normal: engine::Log::Info(message); break;
        case DebugType::Warning: engine::Log::Warning(message); break;
        case DebugType::Error: engine::Log::Error(message); break;
        default: break;
    }
}

void MissingReference(std::string_view variableMissingReference) {
    if (!IsDebugBuild()) return;
    engine::Log::Error("Missing reference of: " + std::string(variableMissingReference) + ".");
}

void FailedToFind(std::string_view what, std::string_view typeName) {
    // A failed search is logged as information, while a missing reference is logged as an error.
    Send(engine::Format("{0} to find {1} with type {2}", engine::Text::ColorTag("Failed", engine::Color::Red()), what,
                        typeName),
         DebugType::Normal);
}

}  // namespace Brio::DebugsController
