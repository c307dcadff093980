/*
 * Lists and announces each window added, and drops it from the list once its Closing event fires.
 */
#include "src/ui/WindowCreator.h"

#include <algorithm>

namespace Brio::UI::Windows {

void WindowCreator::AddNewWindow(Window* window) {
    if (!window) return;
    currentWindows.emplace_back(window);
    // The token is captured up front, so the handler finds the entry by identity without going
    // through the window pointer.
    window->Closing.Subscribe(this, [this, token = window->LifeHandle()] {
        std::erase_if(currentWindows, [&token](const engine::Ref<Window>& e) { return e.Token() == token; });
    });
    NewWindowOpened.Raise(window);
}

void WindowCreator::CloseAll() {
    // Closing a window erases its entry from currentWindows through the handler above, which would
    // upset a loop over the list itself.
    const auto copy = currentWindows;
    for (const auto& entry : copy) {
        if (Window* w = entry.Get()) {
            w->Close();
        } else {
            // Destroyed with its scene: nothing to close, only the entry to drop.
            std::erase_if(currentWindows, [&entry](const engine::Ref<Window>& e) { return e.Token() == entry.Token(); });
        }
    }
}

}  // namespace Brio::UI::Windows
