/*
 * Builds a filled match record with its own member list, so later changes to the caller's list do
 * not reach it.
 */
#include "src/kits/MatchSettings.h"

#include "src/foundation/ListExtensions.h"

namespace Brio::Match {

MatchSettings::MatchSettings(MatchType type, const std::vector<IMatchable*>& matchables, IMatchable* mainElement)
    : Type(type), Matchables(ListExtensions::DeepCopy(matchables)), MainElement(mainElement) {}

}  // namespace Brio::Match
