#pragma once

namespace engine {

// Installs or removes the recording devices of every kind at once (the test world does this).
class Devices {
public:
    static void InstallRecording();
    // Back to the desktop implementations.
    static void Reset();
};

}  // namespace engine
