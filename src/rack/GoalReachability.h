#pragma once

struct LevelConfig;

// Whether a level's goal can be reached with the items its lanes carry. A goal of merges needs
// three match items per merge; logs, turtles (refilled each time they rise) and birds bring items
// without end, stones and placed ground items only once. A goal that no merge count can meet, or
// that needs more items than a level without an endless source can ever carry, is a content
// error naming the objectives file and its field.
class GoalReachability {
public:
    // Throws engine::ContentError; a level without its objectives or items assets is left alone
    // (their loaders report those).
    static void Check(const LevelConfig& level);

    // The most match items the level can carry at once without an endless source; -1 when some
    // lane brings them without end.
    static int FiniteItemSupply(const LevelConfig& level);
};
