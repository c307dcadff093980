#include "src/foundation/DebugsController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Brio::DebugsController {
namespace {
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

}  // namespace Brio::DebugsController
