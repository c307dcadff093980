// The program: parses its options, builds the engine, loads the first scene and runs frames.
// With a display it opens a window and runs until it is closed; without one (or with --headless)
// it runs a fixed number of frames and exits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/frontend/DisplayChoice.h"
#include "app/frontend/LogSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/DataFolder.h"
#include "app/scenes/Scenes.h"
#ifdef FROG_HAS_WINDOW
#include "app/frontend/sdl/SdlFrontEnd.h"
#endif

namespace {

// What the command line asks for, with the defaults for options not given. A negative `seconds`
// means no duration was set, and `frames` then decides where a limited window run stops.
struct Options {
    int frames = 600;
    double seconds = -1;
    bool limited = false;  // --frames or --seconds given: the window stops there too
    std::string dataDir;
    bool headless = false;
    bool window = false;
    bool verbose = false;
    bool help = false;
};

// The caller picks the stream: standard output when help was asked for, standard error after a bad
// option.
void Usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: frog [--headless | --window] [--frames N | --seconds S] [--data-dir PATH] [--verbose] [--help]\n"
        "  --headless       run without a window even where there is a display\n"
        "  --window         open a window even where no display is set (for example with\n"
        "                   SDL_VIDEODRIVER=offscreen); fail with exit code 1 if none opens\n"
        "  --frames N       frames to run headless (default 600, 10 s at 60 frames per second);\n"
        "                   in a window, stop after N frames\n"
        "  --seconds S      seconds of game time to run headless, at 60 frames per second;\n"
        "                   in a window, stop after S real seconds\n"
        "  --data-dir PATH  folder for saves, settings and the log (else FROG_DATA_DIR, else the XDG\n"
        "                   data folder)\n"
        "  --verbose        print the whole log on the terminal, not only warnings and errors\n"
        "Without --headless or --window, a window opens when DISPLAY or WAYLAND_DISPLAY is set and\n"
        "the video system starts; otherwise frog runs headless.\n"
        "Exit code 1: a scene's content is bad (the screen and the terminal name the file and field),\n"
        "or --window opened no window; 2: a bad option.\n");
}

// Accepts whole numbers from 0 to 10000000 and leaves `out` untouched on failure. The conversion
// must consume the full text, so "12x" is refused; a number too big for long comes back as the
// largest long and fails the range check.
bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < 0 || v > 10000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like and advances `i`, so the loop does not
        // read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--verbose" || a == "-v") {
            o.verbose = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, o.frames)) {
                std::fprintf(stderr, "frog: --frames needs a whole number of frames\n");
                return false;
            }
            // Clears an earlier --seconds, because main prefers seconds whenever they are not
            // negative. The last of the two options given therefore wins.
            o.seconds = -1;
            o.limited = true;
        } else if (a == "--seconds") {
            char* end = nullptr;
            // The comma expression converts first and then tests for leftover text, and it runs
            // only when a value was there. The range test is written as a negation so that NaN,
            // for which every comparison is false, is refused too.
            if (!value(v) || (o.seconds = std::strtod(v.c_str(), &end), *end != '\0') || !(o.seconds >= 0) ||
                o.seconds > 86400) {
                std::fprintf(stderr, "frog: --seconds needs a number of seconds from 0 to 86400\n");
                return false;
            }
            // Adding 0.5 rounds to the nearest frame: 2.51 s is 150.6 frames and becomes 151. The
            // upper limit of 86400 s gives 5184000 frames, which fits an int.
            o.frames = static_cast<int>(o.seconds * 60.0 + 0.5);
            o.limited = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) {
                std::fprintf(stderr, "frog: --data-dir needs a path\n");
                return false;
            }
        } else {
            std::fprintf(stderr, "frog: unknown option '%s'\n", a.c_str());
            return false;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (o.headless && o.window) {
        std::fprintf(stderr, "frog: --headless and --window exclude each other\n");
        return false;
    }
    return true;
}

// The exit code: 1 when a scene could not be built (the player saw why on screen).
int SceneFailed() {
    // Null means that no scene build failed, and the exit code is then 0. Both ways of running end
    // here, after their summary line.
    const engine::SceneData* failed = engine::SceneManager::FailedBuild();
    if (!failed) return 0;
    std::fprintf(stderr, "frog: the %s scene cannot be built: %s\n", failed->name.c_str(), failed->buildError.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // The whole command line is parsed before help is looked at, so --help next to a bad option
    // still ends with exit code 2.
    if (!Parse(argc, argv, options)) {
        Usage(stderr);
        return 2;
    }
    if (options.help) {
        Usage(stdout);
        return 0;
    }
#ifdef NDEBUG
    constexpr bool releaseBuild = true;
#else
    constexpr bool releaseBuild = false;
#endif
    const auto env = [](const char* name) -> const char* { return std::getenv(name); };
    // Set before the log file is opened, so the warning about a missing log file already follows
    // the chosen terminal settings.
    engine::Log::SetTerminal(
        frontend::LogSetup::Terminal(releaseBuild, options.verbose, frontend::LogSetup::ColourTerminal(stderr, env)));
    // Must come before the log file is opened, because --data-dir also decides where the log goes.
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
    std::string logError;
    // A log file that cannot be opened costs only a warning; the run goes on.
    if (!frontend::LogSetup::OpenFileThenDataFolder(logError)) engine::Log::Warning("No log file: " + logError);

    using Mode = frontend::DisplayChoice::Mode;
    const bool display = frontend::DisplayChoice::HasDisplay([](const char* name) { return std::getenv(name); });
    const Mode mode = frontend::DisplayChoice::Choose(options.headless, options.window, display);
#ifndef FROG_HAS_WINDOW
    // A build without window support can refuse --window here, before the runtime and scenes are
    // built. The other modes go on to the headless loop.
    if (mode == Mode::RequireWindow) {
        std::fprintf(stderr, "frog: this build has no window (SDL2 and SDL2_ttf were not found when it was built)\n");
        return 1;
    }
#endif

    engine::Runtime runtime;
#ifdef NDEBUG
    // Only a development build shows the developer aids (the cheat menu's visible button).
    runtime.app.isDebugBuild = false;
#endif
    // The scenes are registered before the load, which asks for the start scene by name.
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);

#ifdef FROG_HAS_WINDOW
    if (mode != Mode::Headless) {
        frontend::SdlFrontEnd::Limits limits;
        // Without --frames or --seconds both limits stay at -1 and the window has no end of its
        // own; the default of 600 frames counts only for headless runs.
        if (options.limited) {
            // The two options measure differently in a window: --seconds 10 stops after 10 real
            // seconds there, while headless it means 600 frames of game time.
            if (options.seconds >= 0)
                limits.seconds = options.seconds;
            else
                limits.frames = options.frames;
        }
        std::string error;
        using Result = frontend::SdlFrontEnd::Result;
        if (frontend::SdlFrontEnd::Run(limits, mode == Mode::RequireWindow, error) == Result::Ran) {
            runtime.RaiseApplicationQuit();
            std::printf("frog: ran %lld frames (%.2f s of game time) in a window; active scene '%s'\n",
                        runtime.time.frameCount, runtime.time.time,
                        engine::SceneManager::GetActiveScene().name().c_str());
            return SceneFailed();
        }
        // Only --window makes a missing window fatal. Otherwise control falls through to the
        // headless loop with the start scene loaded and no frame run yet.
        if (mode == Mode::RequireWindow) {
            std::fprintf(stderr, "frog: cannot open a window (%s)\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "frog: no window (%s); running headless\n", error.c_str());
    }
#endif
    engine::Log::Info("No sound in a headless run");
    // A fixed step makes game time independent of how fast the machine runs: 600 frames are 10 s
    // of game time however long they take.
    const float dt = 1.0f / 60.0f;
    // Stops early when the app asks to quit or a scene build has failed. If the start scene
    // already failed to build, no frame runs at all and the exit code is 1.
    for (int i = 0; i < options.frames && !runtime.app.quitRequested && !engine::SceneManager::FailedBuild(); ++i)
        engine::Loop::Frame(dt);
    // Raised once on either path, after the last frame and before the summary.
    runtime.RaiseApplicationQuit();
    std::printf("frog: ran %lld frames (%.2f s of game time) headless; active scene '%s'\n", runtime.time.frameCount,
                runtime.time.time, engine::SceneManager::GetActiveScene().name().c_str());
    return SceneFailed();
}
