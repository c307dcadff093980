#pragma once
#include <string>
#include <string_view>

#include "src/foundation/ExecutionOrders.h"
#include "src/foundation/PersistentSingleton.h"

namespace Brio::Saves {

enum class SaveType { Economy = 0, Levels = 1, Token = 2, Haptics = 3, Onboardings = 4 };

// The save folders under the persistent data folder, made at start-up, and the path rule of a
// record file: folder + record name + ".json".
class SavesDirectories : public PersistentSingleton<SavesDirectories> {
public:
    static constexpr int ExecutionOrder = ExecutionOrders::SavesDirectories;

    // Each ends with a separator.
    std::string EconomyPath;
    std::string LevelsPath;
    std::string TokenPath;
    std::string HapticsPath;
    std::string OnboardingsPath;

    std::string GetPathByType(SaveType type, const std::string& dataName) const;
    // GetPathByType of the registered instance; without one, the empty text after an error naming
    // the owner and what it cannot keep ("CurrencyManager", "balances").
    static std::string RecordPath(SaveType type, const std::string& dataName, std::string_view owner,
                                  std::string_view kept);
    // The folder of a type; the empty text (after a debug-build error) for an unknown one.
    std::string PathFromType(SaveType type) const;
    void CreateSaveDirectoryIfNeeded(const std::string& path);

protected:
    void Awake() override;
};

}  // namespace Brio::Saves
