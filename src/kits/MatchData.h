#pragma once
#include <vector>

// One kind of tray-match piece; two pieces are equal when they share the same asset.
struct MatchData {
    std::vector<const MatchData*> MatchableDatas;  // nothing reads it
};
