#pragma once
#include <string>
#include <string_view>

namespace engine {

// Tells the player once per run that progress could not be saved (a data folder that cannot be
// written, a full disk). The first report logs the notice as an error with its cause; later
// reports and their details go to the log as info only, so the terminal shows one line however
// many saves fail. The program shows Message() on screen once Given() turns true.
// Reset when the data folder is opened (each test's fresh folder). Main thread only.
class SaveFailureNotice {
public:
    static void Report(std::string_view detail);
    static bool Given();
    // The short on-screen text.
    static const std::string& Message();
    // Counts reports since the last reset, so a display can tell a new failure from an old one.
    static int Reports();
    static void Reset();
};

}  // namespace engine
