#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "src/foundation/SceneSingleton.h"
#include "src/kits/IMatchable.h"
#include "src/kits/MatchSettings.h"

namespace Brio::Match {

// Finds the connected group of one colour around an element and tells its members they matched.
class MatchManager : public SceneSingleton<MatchManager> {
public:
    int MinimumMatchNo = 2;
    engine::Event<>& OnMatchCompleted() { return onMatchCompleted; }

    // The match record, or the empty record when the group is smaller than MinimumMatchNo.
    MatchSettings FindMatchByType(IMatchable* element);
    // Depth-first flood through same-coloured neighbours into the group being collected. The
    // start joins only when the fill comes back to it through a neighbour.
    void FindRecursiveNeighborsOfType(IMatchable* element);

private:
    std::vector<IMatchable*> TemporaryMatches;
    engine::Event<> onMatchCompleted;
};

}  // namespace Brio::Match
