#include "src/kits/MatchManager.h"

#include <algorithm>

namespace Brio::Match {

namespace {
IMatchable* MatchableOn(const engine::Ref<engine::Collider>& collider) {
    if (!collider) return nullptr;
    return collider->gameObject().GetComponent<IMatchable>();
}
}  // namespace

void MatchManager::FindRecursiveNeighborsOfType(IMatchable* element) {
    if (!element) return;
    // An explicit stack keeps the recursive visiting order without deep native recursion on
    // large boards of one colour.
    struct Frame {
        MatchType type;
        std::vector<engine::Ref<engine::Collider>> neighbors;
        std::size_t next = 0;
    };
    auto enter = [](IMatchable* e) {
        e->UpdateNeighbors();
        return Frame{e->Type(), e->Neighbors()};
    };
    std::vector<Frame> stack;
    stack.push_back(enter(element));
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= top.neighbors.size()) {
            stack.pop_back();
            continue;
        }
        IMatchable* candidate = MatchableOn(top.neighbors[top.next++]);
        if (!candidate || candidate->Type() != top.type) continue;
        if (std::find(TemporaryMatches.begin(), TemporaryMatches.end(), candidate) != TemporaryMatches.end()) continue;
        TemporaryMatches.push_back(candidate);
        stack.push_back(enter(candidate));
    }
}

MatchSettings MatchManager::FindMatchByType(IMatchable* element) {
    TemporaryMatches.clear();
    FindRecursiveNeighborsOfType(element);
    if (!element || static_cast<int>(TemporaryMatches.size()) < MinimumMatchNo) {
        TemporaryMatches.clear();
        return {};
    }
    MatchSettings record(element->Type(), TemporaryMatches, element);
    TemporaryMatches.clear();
    // Members may start searches of their own from Match; the record holds its own copy.
    for (IMatchable* member : record.Matchables) member->Match(record);
    onMatchCompleted.Raise();
    return record;
}

}  // namespace Brio::Match
