#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The app as the platform sees it: opening links, quitting, and the window's pause and focus,
// which the front end reports and the engine passes to every component.
class Application {
public:
    virtual ~Application() = default;

    // Opens an http, https or mailto link in the system's handler; anything else is refused with
    // an error log. Never goes through a shell. True when the link was handed over.
    bool OpenURL(const std::string& url);
    // Asks the app to quit: sets the runtime's quit request, which the front end honours by
    // raising the quit callbacks (Runtime::RaiseApplicationQuit) and closing.
    void Quit();

    static bool IsOpenableUrl(std::string_view url);

    // From the front end, when the window is hidden or shown and when it loses or gains focus.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    // Settings the front end honours.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int sleepTimeout();  // -1 never sleep, -2 the system's setting
    static void SetSleepTimeout(int timeout);
    // Vertical sync: 0 off, n > 0 presents every n-th vertical blank and overrides the target
    // frame rate; negative values are taken as 0.
    static int vSyncCount();
    static void SetVSyncCount(int count);

    static Application& Current();
    static void Install(std::unique_ptr<Application> impl);

protected:
    virtual bool Open(const std::string& url) = 0;
    virtual void OnQuit() {}
};

}  // namespace engine
