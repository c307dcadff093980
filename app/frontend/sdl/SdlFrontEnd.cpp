#include "app/frontend/sdl/SdlFrontEnd.h"

#include <chrono>
#include <memory>
#include <thread>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/frontend/AppLifecycle.h"
#include "app/frontend/DrawListBuilder.h"
#include "app/frontend/EventInput.h"
#include "app/frontend/FirstPicture.h"
#include "app/frontend/FramePacer.h"
#include "app/frontend/WindowSize.h"
#include "app/frontend/sdl/SdlAudio.h"
#include "app/frontend/sdl/SdlKeys.h"
#include "app/frontend/sdl/SdlPainter.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiInput.h"

namespace frontend {

namespace {

// Everything SDL hands out, given back in reverse order whatever happens.
struct Session {
    bool video = false, ttf = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;

    ~Session() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        if (video) SDL_Quit();
    }

    bool Open(bool acceptInvisible, std::string& error) {
        // The system's screen saver follows the app's setting, not the library's default.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(error, "video init");
        video = true;
        // The offscreen and dummy drivers show nothing: a display that failed to open is no reason
        // to run a hidden window, but asked for by name they are how the window path runs on CI.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const bool invisible = driver == "offscreen" || driver == "dummy";
        if (invisible && !acceptInvisible) {
            error = "no display; only the '" + driver + "' video driver started";
            return false;
        }
        if (TTF_Init() != 0) return Fail(error, "font init");
        ttf = true;
        SDL_Rect desktop{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = {0, 0, 0, 0};
        WindowSize::Size size =
            WindowSize::Fit(engine::Screen::width(), engine::Screen::height(), desktop.w, desktop.h);
        window = SDL_CreateWindow("Frog", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return Fail(error, "window");
        // Drawing nobody sees needs no graphics driver, not even to show the software picture.
        if (invisible) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, invisible ? SDL_RENDERER_SOFTWARE : 0);
        if (!renderer) return Fail(error, "renderer");
        painter = std::make_unique<SdlPainter>(renderer);
        return true;
    }

    static bool Fail(std::string& error, const char* what) {
        error = std::string(what) + ": " + SDL_GetError();
        return false;
    }
};

// Routes the window's events between two frames.
class EventPump {
public:
    EventPump(EventInput& in, AppLifecycle& life) : input(in), lifecycle(life) {}

    // False once the window was closed or the system asked to quit.
    bool Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (!Handle(e)) return false;
        }
        return true;
    }

private:
    bool Handle(const SDL_Event& e) {
        const int h = engine::Screen::height();
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: return Window(e.window);
            case SDL_KEYDOWN:
                if (!e.key.repeat) input.KeyDown(SdlKeys::FromSdl(e.key.keysym.sym));
                // Editing keys repeat while held, as in any text box.
                if (e.key.keysym.sym == SDLK_BACKSPACE) engine::UiInput::Backspace();
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    engine::UiInput::Submit();
                break;
            case SDL_KEYUP: input.KeyUp(SdlKeys::FromSdl(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: engine::UiInput::TypeText(e.text.text); break;
            case SDL_MOUSEMOTION: input.MouseMove(WindowSize::ToScreenPoint(e.motion.x, e.motion.y, h)); break;
            case SDL_MOUSEBUTTONDOWN: {
                engine::Vector2 p = WindowSize::ToScreenPoint(e.button.x, e.button.y, h);
                input.MouseDown(Button(e.button.button), p);
                if (e.button.button == SDL_BUTTON_LEFT) pressedOn = engine::UiInput::Raycast(p);
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                engine::Vector2 p = WindowSize::ToScreenPoint(e.button.x, e.button.y, h);
                input.MouseUp(Button(e.button.button), p);
                // A click is a press and release on the same element, so a swipe that starts on a
                // button does not press it.
                if (e.button.button == SDL_BUTTON_LEFT) {
                    if (engine::UiInput::Raycast(p) == pressedOn.Get()) engine::UiInput::Click(p);
                    pressedOn = nullptr;
                }
                break;
            }
            default: break;
        }
        return true;
    }

    bool Window(const SDL_WindowEvent& w) {
        using E = AppLifecycle::WindowEvent;
        switch (w.event) {
            case SDL_WINDOWEVENT_CLOSE: return false;
            case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle.OnWindowEvent(E::FocusGained); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input.ReleaseAll();
                lifecycle.OnWindowEvent(E::FocusLost);
                break;
            case SDL_WINDOWEVENT_SHOWN: lifecycle.OnWindowEvent(E::Shown); break;
            case SDL_WINDOWEVENT_HIDDEN: lifecycle.OnWindowEvent(E::Hidden); break;
            case SDL_WINDOWEVENT_MINIMIZED: lifecycle.OnWindowEvent(E::Minimized); break;
            case SDL_WINDOWEVENT_RESTORED: lifecycle.OnWindowEvent(E::Restored); break;
            default: break;
        }
        return true;
    }

    static int Button(Uint8 b) {
        switch (b) {
            case SDL_BUTTON_LEFT: return 0;
            case SDL_BUTTON_RIGHT: return 1;
            case SDL_BUTTON_MIDDLE: return 2;
            default: return -1;
        }
    }

    EventInput& input;
    AppLifecycle& lifecycle;
    engine::Ref<engine::Graphic> pressedOn;
};

// The vertical sync asked of the renderer, and whether it took it.
struct VSyncState {
    int requested = -1;
    bool onDisplay = false;
};

// Follows the app's settings that the window honours, when they change.
void ApplySettings(const engine::AppSettings& app, SDL_Renderer* renderer, int& sleepTimeout, int& width, int& height,
                   VSyncState& vSync) {
    if (app.sleepTimeout != sleepTimeout) {
        sleepTimeout = app.sleepTimeout;
        if (sleepTimeout == -1)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    // The renderer waits for the vertical blank itself; where it cannot, the pacer keeps pacing.
    if (app.vSyncCount != vSync.requested) {
        vSync.requested = app.vSyncCount;
        const bool set = SDL_RenderSetVSync(renderer, vSync.requested > 0 ? 1 : 0) == 0;
        // A software renderer has no display blank to wait for, whatever it answers.
        SDL_RendererInfo info{};
        const bool waits = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                           !(info.flags & SDL_RENDERER_SOFTWARE);
        vSync.onDisplay = vSync.requested > 0 && set && waits;
    }
    if (engine::Screen::width() != width || engine::Screen::height() != height) {
        width = engine::Screen::width();
        height = engine::Screen::height();
        SDL_RenderSetLogicalSize(renderer, width, height);
    }
}

}  // namespace

SdlFrontEnd::Result SdlFrontEnd::Run(const Limits& limits, bool acceptInvisible, std::string& error) {
    Session session;
    if (!session.Open(acceptInvisible, error)) return Result::Unavailable;
    SdlAudio audio;
    std::string audioError;
    if (!audio.Open(audioError)) engine::Log::Warning("No sound: " + audioError);

    engine::Runtime& runtime = engine::Runtime::Current();
    auto source = std::make_unique<EventInput>();
    EventInput& input = *source;
    engine::Input::SetSource(std::move(source));
    AppLifecycle lifecycle;
    EventPump pump(input, lifecycle);
    FramePacer pacer;
    int sleepTimeout = -3, width = 0, height = 0;
    VSyncState vSync;
    FirstPicture firstPicture;
    // Kept across frames, so a frame's picture reuses the last one's memory.
    DrawListBuilder builder;
    DrawList picture;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    auto now = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    for (long long frames = 0; limits.frames < 0 || frames < limits.frames; ++frames) {
        if (limits.seconds >= 0 && now() >= limits.seconds) break;
        ApplySettings(runtime.app, session.renderer, sleepTimeout, width, height, vSync);
        const double dt = pacer.BeginFrame(now(), runtime.app.targetFrameRate);
        if (!pump.Pump()) break;
        engine::Loop::Frame(static_cast<float>(dt));
        audio.Pump(runtime.app.targetFrameRate);
        if (runtime.app.quitRequested) break;
        if (!lifecycle.paused()) {
            ApplySettings(runtime.app, session.renderer, sleepTimeout, width, height, vSync);
            builder.Build(picture);
            session.painter->Paint(picture);
            if (firstPicture.Ready(picture, now())) SDL_RenderPresent(session.renderer);
        }
        // A paused window presents nothing, so nothing waits for the display then.
        const bool displayPaced = vSync.onDisplay && !lifecycle.paused();
        double wait = pacer.WaitAfter(now(), runtime.app.targetFrameRate, displayPaced ? 1 : 0);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    // The window's input ends with the window.
    engine::Input::SetSource(nullptr);
    return Result::Ran;
}

}  // namespace frontend
