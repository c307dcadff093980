#include "src/foundation/SavesDirectories.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "src/foundation/DebugsController.h"

namespace Brio::Saves {

using DebugsController::DebugType;

void SavesDirectories::Awake() {
    PersistentSingleton::Awake();
    if (wasDestroyed) return;
    const std::string& root = engine::DataFolder::Path();
    EconomyPath = root + "/Economy/";
    LevelsPath = root + "/Levels/";
    TokenPath = root + "/Token/";
    HapticsPath = root + "/Haptics/";
    OnboardingsPath = root + "/Onboardings/";
    for (const std::string* path : {&EconomyPath, &LevelsPath, &TokenPath, &HapticsPath, &OnboardingsPath})
        CreateSaveDirectoryIfNeeded(*path);
}

void SavesDirectories::CreateSaveDirectoryIfNeeded(const std::string& path) {
    if (engine::Files::DirectoryExists(path)) return;
    if (!engine::Files::CreateDirectory(path)) {
        DebugsController::Send("Failed to create save directory for path: " + path, DebugType::Error);
        return;
    }
    DebugsController::Send("Created save directory for path: " + path, DebugType::Normal);
}

std::string SavesDirectories::PathFromType(SaveType type) const {
    switch (type) {
        case SaveType::Economy: return EconomyPath;
        case SaveType::Levels: return LevelsPath;
        case SaveType::Token: return TokenPath;
        case SaveType::Haptics: return HapticsPath;
        case SaveType::Onboardings: return OnboardingsPath;
    }
    DebugsController::Send(engine::Format("Failed to get path for type: {0}", static_cast<int>(type)), DebugType::Error);
    return {};
}

std::string SavesDirectories::GetPathByType(SaveType type, const std::string& dataName) const {
    return PathFromType(type) + dataName + ".json";
}

std::string SavesDirectories::RecordPath(SaveType type, const std::string& dataName, std::string_view owner,
                                         std::string_view kept) {
    if (!Instance) {
        engine::Log::Error(engine::Format("{0}: SavesDirectories is missing; {1} cannot be saved or loaded.", owner, kept));
        return {};
    }
    return Instance->GetPathByType(type, dataName);
}

}  // namespace Brio::Saves
