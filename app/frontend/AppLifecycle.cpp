/*
 * Folds six window events into two independent flags, focus and pause, and tells the current
 * runtime only when a flag changes.
 */
#include "app/frontend/AppLifecycle.h"

#include "engine/core/Runtime.h"

namespace frontend {

void AppLifecycle::OnWindowEvent(WindowEvent e) {
    switch (e) {
        case WindowEvent::FocusGained: SetFocus(true); break;
        case WindowEvent::FocusLost: SetFocus(false); break;
        case WindowEvent::Hidden:
        case WindowEvent::Minimized: SetPaused(true); break;
        case WindowEvent::Shown:
        case WindowEvent::Restored: SetPaused(false); break;
    }
}

void AppLifecycle::SetFocus(bool f) {
    // The focus starts empty, which equals neither true nor false, so even a first FocusLost gets
    // through.
    if (focus == f) return;
    focus = f;
    engine::Runtime::Current().RaiseApplicationFocus(f);
}

void AppLifecycle::SetPaused(bool p) {
    if (pausedNow == p) return;
    pausedNow = p;
    engine::Runtime::Current().RaiseApplicationPause(p);
}

}  // namespace frontend
