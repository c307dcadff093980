#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Button;
namespace testing {
class World;
}
}  // namespace engine

// A player that plays the game scene through the input a person has: direction keys for hops and
// clicks at the screen positions of buttons. It reads the world only to decide where to hop: the
// lanes, the platforms and their items, the hazards, and what its rack holds (what a player sees).
class PlayBot {
public:
    enum class Outcome { Won, Lost, TimedOut };
    struct Result {
        Outcome outcome = Outcome::TimedOut;
        float gameSeconds = 0;  // from the start button to the outcome
        int merges = 0;
        int livesLost = 0;
        int restarts = 0;
    };

    explicit PlayBot(engine::testing::World& world) : world(world) {}

    // When set, each frame the bot steps adds a line of what it left (time, random source, frog,
    // lives, rack, every object's place), so two plays can be compared frame by frame.
    std::vector<std::string>* record = nullptr;

    // Presses start and plays the current level until it is won, or until `limitSeconds` of game
    // time have passed; a lost level is restarted from the level-failed screen (the revive is
    // declined) while time is left.
    Result PlayLevel(float limitSeconds);

    // Hops forward into the first water lane whenever no platform is in the way, until the level
    // is lost; true when the lose screen's revive offer shows.
    bool DrownUntilLost(float limitSeconds);

    // Clicks the centre of the active, interactable button named so through the UI's click
    // routing, as a tap there would; false when no such button is shown or another element is on top.
    static bool TapButton(const std::string& name);
    static engine::Button* ShownButton(const std::string& name);
    static engine::Vector2 ScreenCentre(const engine::Button& button);

private:
    enum class Move { Wait, Up, Down, Left, Right };
    // Waits until the frog may hop, then makes one decision; returns the seconds stepped.
    float Step();
    Move Decide();
    void Press(Move move);
    // Steps frames, each traced when asked (see TraceFrame).
    void Frames(int n);

    engine::testing::World& world;
};
