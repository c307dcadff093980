#pragma once
// What every fuzz target shares: a quiet engine, and a private copy of a folder to write into.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fuzz {

// A fresh folder under /dev/shm (else the temporary folder), removed when the process ends.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
    static std::filesystem::path folder = base / ("frog-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

// The oracle for a check that must hold: abort, so the fuzzer keeps the input.
inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Quiet() { engine::Log::SetQuiet(true); }

}  // namespace fuzz
