/*
 * Guards two ways into the cheats window by the kind of build, which Start reads once. In a
 * development build the visible button opens it directly. Otherwise corner taps go through
 * AddCorner to AddNewInputAndCheck, which compares them with the authored order while Update runs
 * down the time allowed for the next tap. Both ways end in ShowCheatsWindow, which does not open a
 * second window.
 */
#include "src/cheats/CheatManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "src/cheats/CheatsWindow.h"
#include "src/foundation/DebugsController.h"
#include "src/ui/RichTextExtensions.h"
#include "src/ui/WindowCreator.h"

namespace Brio::Cheats {

using Brio::DebugsController::DebugType;
using Brio::UI::RichText::RichTextExtensions;
using Brio::UI::Windows::WindowCreator;

void CheatManager::Start() {
    developmentBuild = engine::DeviceInfo::Current().isDevelopmentBuild();
    if (visibleButton) visibleButton->gameObject().SetActive(developmentBuild);
    UpdateInvisibleButtonsState(!developmentBuild);

    if (visibleButton) visibleButton->onClick.AddListener(this, &CheatManager::VisibleClicked);
    if (bottomLeftButton) bottomLeftButton->onClick.AddListener(this, &CheatManager::BottomLeftClicked);
    if (topLeftButton) topLeftButton->onClick.AddListener(this, &CheatManager::TopLeftClicked);
    if (topRightButton) topRightButton->onClick.AddListener(this, &CheatManager::TopRightClicked);
    if (bottomRightButton) bottomRightButton->onClick.AddListener(this, &CheatManager::BottomRightClicked);
}

void CheatManager::Update() {
    // A time of zero or less means no countdown is running, so a delayBeforeReset of 0 gives the
    // taps no time limit.
    if (!waitingForInput || currentTime <= 0) return;
    currentTime -= engine::Time::DeltaTime();
    if (currentTime <= 0) Reset();
}

void CheatManager::UpdateInvisibleButtonsState(bool newState) {
    for (const auto* corner : {&bottomLeftButton, &topLeftButton, &topRightButton, &bottomRightButton})
        if (*corner) (*corner)->gameObject().SetActive(newState);
}

void CheatManager::VisibleClicked() {
    if (developmentBuild) ShowCheatsWindow();
}

void CheatManager::AddCorner(ButtonID id) {
    if (!developmentBuild) AddNewInputAndCheck(id);
}

void CheatManager::AddNewInputAndCheck(ButtonID newID) {
    currentOrder.push_back(newID);
    waitingForInput = true;
    // Each tap restarts the countdown, so the limit applies to each pause and not to the whole
    // sequence.
    currentTime = delayBeforeReset;
    for (std::size_t i = 0; i < currentOrder.size(); ++i) {
        // The taps so far must be a prefix of correctOrder. With TopLeft, BottomRight authored,
        // tapping TopLeft twice fails at index 1 and clears both; the wrong tap does not count as
        // a new first tap. An empty correctOrder rejects every tap, so it never opens the window.
        if (i >= correctOrder.size() || currentOrder[i] != correctOrder[i]) {
            Reset();
            return;
        }
    }
    // Each entry matched above, so equal length means the sequence is complete. The input is
    // cleared even if no window could be opened, and the next tap starts afresh.
    if (currentOrder.size() == correctOrder.size()) {
        ShowCheatsWindow();
        currentOrder.clear();
        waitingForInput = false;
    }
}

void CheatManager::Reset() {
    currentOrder.clear();
    waitingForInput = false;
    currentTime = 0;
}

// A missing creator is reported and an open window gives a warning; neither changes anything else.
void CheatManager::ShowCheatsWindow() {
    WindowCreator* creator = WindowCreator::Instance.Get();
    if (!creator) {
        Brio::DebugsController::MissingReference("WindowCreator");
        return;
    }
    const engine::Color magenta = engine::Color::Magenta();
    if (creator->CheckIfAlreadyExists<CheatsWindow>()) {
        Brio::DebugsController::Send(RichTextExtensions::SetColor("CheatsWindow is already opened.", magenta),
                                     DebugType::Warning);
        return;
    }
    Brio::DebugsController::Send(RichTextExtensions::SetColor("Opened CheatsWindow", magenta), DebugType::Normal);
    creator->CreateWindow<CheatsWindow>();
}

}  // namespace Brio::Cheats
