/*
 * Decides whether a save failure is logged as an error or only as info, from one static state
 * shared by the whole process. Report counts the failure and sets the flag that Given reads.
 */
#include "engine/store/SaveFailureNotice.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct NoticeState {
    bool given = false;
    int reports = 0;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

}  // namespace

void SaveFailureNotice::Report(std::string_view detail) {
    NoticeState& s = State();
    ++s.reports;
    if (s.given) {
        Log::Info(detail);
        return;
    }
    s.given = true;
    Log::Error("Progress will not be saved: " + std::string(detail) +
               ". The game runs on; saving is tried again at the next change, pause or quit.");
}

bool SaveFailureNotice::Given() { return State().given; }

const std::string& SaveFailureNotice::Message() {
    static const std::string text = "Progress cannot be saved";
    return text;
}

int SaveFailureNotice::Reports() { return State().reports; }

// Clears the flag as well as the count, so the next report is an error again.
void SaveFailureNotice::Reset() { State() = NoticeState{}; }

}  // namespace engine
