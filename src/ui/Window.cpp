/*
 * Runs a window's life: Show activates the object and raises Opening, EndShowProcess raises
 * Opened, and Close raises Closing and Closed, completes the close task and then destroys the
 * object.
 */
#include "src/ui/Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Brio::UI::Windows {

Window::Window() { BindMethod("Close", [this] { Close(); }); }

void Window::Awake() { SetupTask(); }

void Window::SetupTask() { tcs = engine::Completion<void>(); }

void Window::Show() {
    gameObject().SetActive(true);
    Opening.Raise();
}

void Window::StartShowProcess() { Show(); }

void Window::EndShowProcess() {
    Opened.Raise();
    OnWindowOpened();
}

void Window::Close() {
    if (isClosing) return;
    StartCloseProcess();
    EndCloseProcess();
}

void Window::StartCloseProcess() {
    // Set before the hook and the event, so a handler that calls Close again returns at once.
    isClosing = true;
    BeforeClosing();
    Closing.Raise();
}

void Window::EndCloseProcess() {
    Closed.Raise();
    tcs.SetResult();
    // Handlers of Closed or code waiting on the task may have destroyed the object already, so
    // destruction is requested only if still due.
    if (IsAlive() && !gameObject().PendingDestroy()) engine::Destroy(&gameObject());
}

void Window::Enable() { gameObject().SetActive(true); }

void Window::Disable() { gameObject().SetActive(false); }

}  // namespace Brio::UI::Windows
