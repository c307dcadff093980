#pragma once
#include <vector>

#include "src/kits/MatchType.h"

namespace Brio::Match {

class IMatchable;

// One match: its colour, its members and the element the search started from. The empty record
// (Blue, no members, no element) means no match. Member pointers are for the current call only.
struct MatchSettings {
    MatchType Type = MatchType::Blue;
    std::vector<IMatchable*> Matchables;
    IMatchable* MainElement = nullptr;

    MatchSettings() = default;
    MatchSettings(MatchType type, const std::vector<IMatchable*>& matchables, IMatchable* mainElement);
};

}  // namespace Brio::Match
