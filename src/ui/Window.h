#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Async.h"

namespace Brio::UI::Windows {

// Base of every UI window: shown when created, closed once, destroyed when closed.
class Window : public engine::Component {
public:
    Window();
    engine::Event<> Opening;
    engine::Event<> Opened;
    engine::Event<> Closing;
    engine::Event<> Closed;

    // Completes once the window has closed.
    engine::Async<void> CloseTask() const { return tcs.Task(); }
    bool IsClosing() const { return isClosing; }

    virtual bool IsPopup() const { return false; }
    virtual void Show();
    virtual void OnWindowOpened() {}
    virtual void Close();
    virtual void BeforeClosing() {}

    void StartShowProcess();
    void EndShowProcess();
    void StartCloseProcess();
    void EndCloseProcess();
    void Enable();
    void Disable();
    void SetupTask();

protected:
    void Awake() override;

private:
    engine::Completion<void> tcs;
    bool isClosing = false;
};

}  // namespace Brio::UI::Windows
