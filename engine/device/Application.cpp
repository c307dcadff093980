/*
 * Vets links before handing them to the installed implementation, and keeps pause, focus, quit and
 * frame settings in the shared Runtime instead of the Application object. OpenURL runs
 * IsOpenableUrl and only then calls the virtual Open, so implementations receive a URL that has
 * passed the check.
 */
#include "engine/device/Application.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/DesktopApplication.h"
#include "engine/device/DeviceSlot.h"

namespace engine {

using ApplicationSlot = DeviceSlot<Application, DesktopApplication>;

bool Application::IsOpenableUrl(std::string_view url) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative
    // and be refused as a control character.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
    if (scheme == "mailto") return !rest.empty();
    return false;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("Refused to open a link that is not an http, https or mailto URL");
        return false;
    }
    return Open(url);
}

void Application::Quit() {
    // The flag is set before OnQuit, so an override already finds the request in place; without a
    // runtime only the hook runs.
    if (Runtime::Exists()) Runtime::Current().app.quitRequested = true;
    OnQuit();
}

void Application::SetPaused(bool paused) { Runtime::Current().RaiseApplicationPause(paused); }

void Application::SetFocused(bool focused) { Runtime::Current().RaiseApplicationFocus(focused); }

int Application::targetFrameRate() { return Runtime::Current().app.targetFrameRate; }

void Application::SetTargetFrameRate(int fps) { Runtime::Current().app.targetFrameRate = fps; }

int Application::sleepTimeout() { return Runtime::Current().app.sleepTimeout; }

void Application::SetSleepTimeout(int timeout) { Runtime::Current().app.sleepTimeout = timeout; }

int Application::vSyncCount() { return Runtime::Current().app.vSyncCount; }

void Application::SetVSyncCount(int count) { Runtime::Current().app.vSyncCount = count < 0 ? 0 : count; }

Application& Application::Current() { return *ApplicationSlot::Get(); }

void Application::Install(std::unique_ptr<Application> impl) { ApplicationSlot::Set(std::move(impl)); }

}  // namespace engine
