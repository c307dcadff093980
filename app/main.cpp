// The program: parses its options, builds the engine, loads the first scene and runs frames.
// Without a display (or with --headless) it runs a fixed number of frames and exits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/DataFolder.h"
#include "app/scenes/Scenes.h"

namespace {

struct Options {
    int frames = 600;
    double seconds = -1;
    std::string dataDir;
    bool help = false;
};

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: frog [--frames N | --seconds S] [--data-dir PATH] [--help]\n"
                 "  --frames N       frames to run headless (default 600, 10 s at 60 frames per second)\n"
                 "  --seconds S      seconds of game time to run headless, at 60 frames per second\n"
                 "  --data-dir PATH  folder for saves and settings (else FROG_DATA_DIR, else the XDG data folder)\n");
}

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
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, o.frames)) {
                std::fprintf(stderr, "frog: --frames needs a whole number of frames\n");
                return false;
            }
        } else if (a == "--seconds") {
            char* end = nullptr;
            if (!value(v) || (o.seconds = std::strtod(v.c_str(), &end), *end != '\0') || !(o.seconds >= 0) ||
                o.seconds > 86400) {
                std::fprintf(stderr, "frog: --seconds needs a number of seconds from 0 to 86400\n");
                return false;
            }
            o.frames = static_cast<int>(o.seconds * 60.0 + 0.5);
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
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage(stderr);
        return 2;
    }
    if (options.help) {
        Usage(stdout);
        return 0;
    }
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);

    engine::Runtime runtime;
    RegisterScenes();
    engine::SceneManager::LoadSceneNow("Boot");
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < options.frames && !runtime.app.quitRequested; ++i) engine::Loop::Frame(dt);
    runtime.RaiseApplicationQuit();
    std::printf("frog: ran %lld frames (%.2f s of game time) headless; active scene '%s'\n", runtime.time.frameCount,
                runtime.time.time, engine::SceneManager::GetActiveScene().name().c_str());
    return 0;
}
