#pragma once
#include <memory>
#include <vector>

#include "src/cheats/CheatsTab.h"
#include "src/ui/Window.h"

class GameSpeedController;

namespace Brio::Cheats {

// The cheat menu: tabbed pages whose buttons, wired in the window's template, drive the level,
// the game speed and the level progress.
class CheatsWindow : public Brio::UI::Windows::Window {
public:
    // Held by pointer so a tab's click links keep pointing at it.
    std::vector<std::unique_ptr<CheatsTab>> AllTabs;

    void SetupTabs();
    void TabWasPressed(CheatsTab* tabPressed);

    void CompleteLevel();
    void RestarLevel();
    void FailLevel();
    void IncreaseGameSpeed();
    void DecreaseGameSpeed();
    void DefaultGameSpeed();
    void ResetLevels();

protected:
    void Start() override;

private:
    static GameSpeedController& EnsureGameSpeedController();
};

}  // namespace Brio::Cheats
