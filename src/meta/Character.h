#pragma once
#include <string>

namespace engine {
class Sprite;
}

// A made-up opponent: a random name and the first male portrait of the icon set.
class Character {
public:
    Character();

    std::string Name;
    engine::Sprite* Icon = nullptr;  // nullptr when the icon set is missing or has no male icon
};
