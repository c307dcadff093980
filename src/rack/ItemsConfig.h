#pragma once
#include <string>
#include <vector>

struct MatchType;

// The item types of one level. Adaptive difficulty removes types from the end of the list, and
// ground-lane cell codes 4, 5, 6 ... select the first, second, third ... type of what remains.
struct ItemsConfig {
    std::string name;
    std::vector<MatchType*> types;
};
