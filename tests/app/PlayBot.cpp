/*
 * Plays the game by key presses and button taps. For each decision Read copies the live scene into
 * a snapshot of lanes, tiles, trains and hazards; Decide searches it ahead in time, with TileAt
 * telling where a hop lands and Safe whether the frog survives there, and only the first move of
 * the chosen path is pressed. PlayLevel wraps this in starting, hints, failure and restarts, while
 * DrownUntilLost uses the same snapshot to lose on purpose. Frames stepped by the bot can be
 * written out as text lines, so that two plays can be compared.
 */
#include "PlayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "src/hazards/Crab.h"
#include "src/hazards/Shark.h"
#include "src/hazards/Train.h"
#include "src/hazards/Trampoline.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesManager.h"

using engine::Vector3;

namespace {

constexpr float DecisionTime = 0.2f;  // a hop (0.1 s) and its cooldown
// Thirty decisions of 0.2 s cover six seconds of game time.
constexpr int Horizon = 30;           // decisions looked ahead

int Round(float v) { return static_cast<int>(std::lround(v)); }

enum class Kind { Ground, Moving, Static };

// A snapshot of one landing place, with its motion taken as constant over the whole look ahead.
struct Tile {
    float z0 = 0, v = 0;  // world z now, and its speed along world z
    float reach = 0.45f;  // half the tile along the lane: a hop ray finds it this close
    bool turtle = false, sinking = false;
    int item = 0;  // value of its item: > 0 wanted, < 0 must not be taken, 0 none
    // A tile at z 1 moving at -2 is expected at 1 - 2 * 0.6 = -0.2 after three decisions.
    float Z(int step) const { return z0 + v * DecisionTime * static_cast<float>(step); }
};

// Ground lanes are described by blocked cells and cell items, water lanes by tiles; trains and
// hazards are looked at for either kind. An index that no lane manager claimed keeps present
// false, and Decide does not hop there.
struct Lane {
    Kind kind = Kind::Ground;
    bool present = false;
    bool warned = false;  // a train is announced and not yet there
    struct Mover {
        float z0, v;
    };
    std::vector<Mover> trains;
    std::vector<int> blocked;      // ground cells the frog cannot take
    std::map<int, int> cellItems;  // ground cell -> item value
    std::vector<float> hazards;    // z of crabs and sharks
    // One reach serves all hazards of the lane, so the widest one read applies to each.
    float hazardReach = 0;
    bool passOnly = false;  // a crab wakes to a frog that stays: hop straight through
    std::vector<Tile> tiles;
};

// What a match item of this type is worth now: the rack must never fill up.
int ItemValue(const MatchType* type, const Match3Manager* rack) {
    // With nothing to judge by, the item still gets a small positive value and stays wanted.
    if (!type || !rack) return 1;
    int count = 0;
    for (const MatchType* t : rack->matchList) count += t && t->id == type->id;
    // Items on their way to a slot are counted as if they were already in it, since they will take
    // up room when they land.
    const int pending = (rack->addingObj ? 1 : 0) + static_cast<int>(rack->queuedItems.size());
    const int filled = rack->slotsFilled() + pending;
    const int max = static_cast<int>(rack->matchList.size());
    if (pending > 0 && filled >= max - 2) return -1;  // wait for the rack to settle
    // Two of its kind are already held, so this one ranks highest and is wanted even in a nearly
    // full rack.
    if (count == 2) return 30;
    // In a rack of seven, a second of its kind is wanted up to five filled slots and a first up to
    // three. Beyond that the item turns into something to avoid.
    if (count == 1 && filled <= max - 2) return 20;
    if (count == 0 && filled <= max - 4) return 10;
    return -1;
}

int CollectibleValue(const CollectibleObj& item, const Match3Manager* rack) {
    const engine::Collider* collider = item.gameObject().GetComponent<engine::Collider>();
    // A disabled collider means the item can no longer be picked up. It counts as 0, which leaves
    // its place open, whereas a negative value would close it.
    if (!collider || !collider->enabled()) return 0;
    switch (item.gameObject().layer()) {
        case PhysicsLayers::MatchItemLayer: return ItemValue(item.matchConfig, rack);
        // These never turn negative and rank below a match item's 10, 20 or 30, so they are taken
        // mainly when they lie much closer.
        case PhysicsLayers::HeartLayer: return 8;
        case PhysicsLayers::StarLayer: return 4;
        case PhysicsLayers::CoinLayer: return 3;
        default: return 0;
    }
}

struct World {
    std::vector<Lane> lanes;
    int zMax = 0;

    bool Blocked(const Lane& lane, int cell) const {
        // With zMax 5 the usable cells run from -4 to 4; cell 5 itself is already closed.
        return std::abs(cell) >= zMax ||
               std::find(lane.blocked.begin(), lane.blocked.end(), cell) != lane.blocked.end();
    }
    bool NearHazard(const Lane& lane, float z) const {
        for (float h : lane.hazards)
            if (std::fabs(h - z) < lane.hazardReach) return true;
        return false;
    }
};

// Builds the snapshot in a fixed order: lane kinds first, because tiles and loose items are then
// kept or dropped by the kind of their lane. Without a spawner the result has no lanes, which
// callers must check for.
World Read() {
    World w;
    LanesSpawner* spawner = LanesSpawner::Instance.Get();
    if (!spawner) return w;
    w.zMax = spawner->zMax;
    const int count = spawner->LaneCount();
    // A negative count would become a huge size in the cast, so it is raised to 0 first.
    w.lanes.resize(static_cast<std::size_t>(std::max(count, 0)));
    auto laneAt = [&](float x) -> Lane* {
        // Lane i stands at x = i, so an object at x 1.96 belongs to lane 2. Anything outside the
        // field gives null and is skipped.
        const int i = Round(x);
        return i >= 0 && i < count ? &w.lanes[static_cast<std::size_t>(i)] : nullptr;
    };
    const Match3Manager* rack = Match3Manager::Instance.Get();

    for (RiverBorderLaneManager* g : engine::FindObjectsOfType<RiverBorderLaneManager>()) {
        Lane* lane = laneAt(g->transform().position().x);
        if (!lane) continue;
        lane->present = true;
        lane->kind = Kind::Ground;
        for (const auto& a : g->laneAnimators)
            if (a && a->GetBool("Train")) lane->warned = true;
        // Items can hang under the same parent as obstacles, so only active children on the
        // blocker layer close a cell.
        if (engine::Transform* parent = g->obstaclesParent.Get())
            for (engine::Transform* child : parent->Children())
                if (child->gameObject().layer() == PhysicsLayers::BlockerLayer && child->gameObject().activeSelf())
                    lane->blocked.push_back(Round(child->position().z));
    }
    for (RiverLaneManager* r : engine::FindObjectsOfType<RiverLaneManager>()) {
        Lane* lane = laneAt(r->transform().position().x);
        if (!lane) continue;
        lane->present = true;
        lane->kind = r->isStatic ? Kind::Static : Kind::Moving;
    }
    for (PlatformTile* tile : engine::FindObjectsOfType<PlatformTile>()) {
        RiverPlatform* platform = tile->riverPlatform.Get();
        Lane* lane = platform ? laneAt(tile->transform().position().x) : nullptr;
        if (!lane || lane->kind == Kind::Ground) continue;
        // A tile with its collider off cannot be found by a hop, so it is left out and its place
        // is planned as water.
        if (!tile->gameObject().GetComponent<engine::Collider>()->enabled()) continue;
        Tile t;
        t.z0 = tile->transform().position().z;
        // A box 0.9 long gives a reach of 0.45, the same as the default.
        if (auto* box = tile->gameObject().GetComponent<engine::BoxCollider>()) t.reach = 0.5f * box->size().z;
        // Speed runs along the platform's own forward axis: one facing -z with speed 2 gets v =
        // -2. Other platform types keep v at 0.
        if (platform->platformTypeOption == RiverPlatform::PlatformType::Moving)
            t.v = platform->platformSpeed * platform->transform().forward().z;
        t.turtle = platform->platformTypeOption == RiverPlatform::PlatformType::Sinking;
        t.sinking = t.turtle && platform->isSinking;
        if (tile->hasItem && tile->currentItem)
            if (auto* item = tile->currentItem->GetComponent<CollectibleObj>()) t.item = CollectibleValue(*item, rack);
        lane->tiles.push_back(t);
    }
    for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>()) {
        if (item->gameObject().GetComponentInParent<PlatformTile>()) continue;  // read with its tile
        const Vector3 p = item->transform().position();
        Lane* lane = laneAt(p.x);
        // Only items resting on a ground cell count. One at x 2.3 or at height 1.5 is between
        // lanes or in the air and is passed over.
        if (!lane || lane->kind != Kind::Ground || std::fabs(p.x - std::round(p.x)) > 0.1f || p.y > 1.2f) continue;
        const int value = CollectibleValue(*item, rack);
        if (value == 0) continue;
        int& cell = lane->cellItems[Round(p.z)];
        // Something that must not be taken outweighs anything good on the same cell: 10 followed
        // by -1 leaves -1. Otherwise the higher value stays, so 3 followed by 10 leaves 10.
        cell = cell < 0 ? cell : (value < 0 ? value : std::max(cell, value));
    }
    // A trampoline's cell is closed like an obstacle's, so no planned path goes onto it.
    for (Trampoline* t : engine::FindObjectsOfType<Trampoline>())
        if (Lane* lane = laneAt(t->transform().position().x))
            lane->blocked.push_back(Round(t->transform().position().z));
    for (Train* t : engine::FindObjectsOfType<Train>())
        if (Lane* lane = laneAt(t->transform().position().x))
            lane->trains.push_back({t->transform().position().z, t->trainSpeed * t->transform().forward().z});
    for (Crab* c : engine::FindObjectsOfType<Crab>())
        if (Lane* lane = laneAt(c->transform().position().x)) {
            lane->hazards.push_back(c->transform().position().z);
            // A crab takes half a second to wake to a frog in its lane: hopping straight through
            // is safe anywhere but on the crab itself.
            lane->hazardReach = std::max(lane->hazardReach, 1.0f);
            lane->passOnly = true;
        }
    for (Shark* s : engine::FindObjectsOfType<Shark>())
        if (Lane* lane = laneAt(s->transform().position().x)) {
            // Unlike a crab, a shark does not set passOnly: the frog may stay in its lane outside
            // the reach.
            lane->hazards.push_back(s->transform().position().z);
            lane->hazardReach = std::max(lane->hazardReach, 1.8f);
        }
    return w;
}

// A place of the frog: a ground cell, or a tile of a water lane.
struct State {
    int lane = 0;
    int anchor = 0;  // ground: the cell; water: the tile's index
    // Equal lane and anchor make equal keys, so the search's map keeps one entry for a place
    // however many paths lead there.
    bool operator<(const State& o) const { return lane != o.lane ? lane < o.lane : anchor < o.anchor; }
};

// A ground cell stays put while a tile drifts with the step. The anchor of a water place is an
// index into this snapshot's tiles and means nothing in the next one.
float ZOf(const World& w, const State& s, int step) {
    const Lane& lane = w.lanes[static_cast<std::size_t>(s.lane)];
    return lane.kind == Kind::Ground ? static_cast<float>(s.anchor)
                                     : lane.tiles[static_cast<std::size_t>(s.anchor)].Z(step);
}

// Safe to stand at this place during this decision; `value` gets what is picked up there.
bool Safe(const World& w, const State& s, int step, bool waiting, bool staying, int& value) {
    const Lane& lane = w.lanes[static_cast<std::size_t>(s.lane)];
    value = 0;
    const float z = ZOf(w, s, step);
    // Staying covers waiting and sideways moves; a lane with a crab may only be entered from the
    // lane before or after it.
    if (w.NearHazard(lane, z) || (staying && lane.passOnly)) return false;
    // A train is four cells long; an announced one comes from far beyond the field a second later.
    const float t = DecisionTime * static_cast<float>(step);
    // Sampled once a decision, so a fast train also covers what it runs in half a decision.
    for (const Lane::Mover& train : lane.trains)
        if (std::fabs(train.z0 + train.v * t - z) < 3.2f + 0.5f * std::fabs(train.v) * DecisionTime) return false;
    // The announced train is not in the scene yet, so only time can be judged: arriving after 1.0
    // s still passes, after 1.4 s it does not.
    if (lane.warned && lane.trains.empty() && t > 1.2f) return false;
    if (lane.kind == Kind::Ground) {
        if (w.Blocked(lane, s.anchor)) return false;
        if (auto it = lane.cellItems.find(s.anchor); it != lane.cellItems.end()) value = it->second;
        // An unwanted item makes the cell as closed as an obstacle would, because standing there
        // would pick it up.
        return value >= 0;
    }
    const Tile& tile = lane.tiles[static_cast<std::size_t>(s.anchor)];
    if (std::fabs(z) > static_cast<float>(w.zMax) + 0.2f) return false;  // the side kill volumes
    // A turtle that is up may be crossed but not waited on; one already sinking is not entered at
    // all.
    if (tile.sinking || (tile.turtle && waiting)) return false;
    value = tile.item;
    return value >= 0;
}

// The tile of a water lane that a hop ray from z finds (along the lane when `along` is +1 or -1).
std::optional<int> TileAt(const Lane& lane, float z, int step, int along, int exclude) {
    // The nearest fitting tile wins, and no tile at all means water.
    std::optional<int> best;
    float bestDistance = 1e9f;
    for (int i = 0; i < static_cast<int>(lane.tiles.size()); ++i) {
        // Moving along a lane must not find the tile the frog stands on; -1 excludes nothing.
        if (i == exclude) continue;
        const Tile& tile = lane.tiles[static_cast<std::size_t>(i)];
        const float t = tile.Z(step);
        float distance;
        if (along == 0) {
            // Between lanes the frog keeps its z: with a reach of 0.45, a tile centred at 1.3 is
            // found from z 1.0 but not from 0.8.
            distance = std::fabs(t - z);
            if (distance > tile.reach) continue;
        } else {
            distance = (t - z) * static_cast<float>(along);
            // Along the lane the tile's near edge must be within one cell. From z 0 with a reach
            // of 0.45, a tile at 1.4 is found and one at 1.5 is not. The lower bound drops tiles
            // behind the frog or level with it.
            if (distance < 0.1f || distance - tile.reach > 1) continue;
        }
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return best;
}

}  // namespace

namespace {

// The product wraps around in 64 bits, which is defined for unsigned numbers. Each step builds on
// the last, so the order of the values matters as well as the values.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }
// Copies the float's bit pattern, so even the smallest difference in a position changes the
// digest.
std::uint64_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
std::uint64_t Mix(std::uint64_t h, const Vector3& p) { return Mix(Mix(Mix(h, Bits(p.x)), Bits(p.y)), Bits(p.z)); }

// What one frame of play left, as a line: the frame and its time, the random source's next number,
// the frog, its lives, the rack, and a digest of where every active object stands (bit for bit).
// With `listAll` each object's place is listed too, to find the first one two plays disagree on.
std::string FrameLine(bool listAll) {
    engine::Runtime& rt = engine::Runtime::Current();
    std::mt19937 random = engine::Random::Engine();  // a copy: reading it changes nothing
    char buf[160];
    // The %a format prints floats in hexadecimal without rounding, so equal text means equal
    // values.
    std::snprintf(buf, sizeof buf, "f%lld t%a r%u", rt.time.frameCount, rt.time.time, static_cast<unsigned>(random()));
    std::string line = buf;
    if (PlayerHop* hop = PlayerHop::Instance.Get()) {
        const Vector3 p = hop->transform().position();
        std::snprintf(buf, sizeof buf, " frog(%a,%a,%a)", p.x, p.y, p.z);
        line += buf;
    }
    if (LivesManager* lives = LivesManager::Instance.Get()) line += " lives" + std::to_string(lives->CurrentLives());
    if (Match3Manager* rack = Match3Manager::Instance.Get()) {
        line += " rack";
        // Empty slots are written as -1, which keeps every other entry at its own position in the
        // line.
        for (const MatchType* t : rack->matchList) line += "," + std::to_string(t ? t->id : -1);
    }
    std::uint64_t h = 1469598103934665603ull;
    int count = 0;
    std::string all;
    // Creation order is the same in two equal plays, which the digest depends on. An object enters
    // once for each of its components, so a component more or less shows up too.
    for (engine::Component* c : rt.ComponentsInCreationOrder()) {
        if (c->Engine().destroyed || !c->gameObject().activeInHierarchy()) continue;
        if (c->gameObject().scene() == rt.prototypeScene) continue;
        const Vector3 p = c->gameObject().transform().position();
        h = Mix(h, p);
        ++count;
        if (listAll) {
            std::snprintf(buf, sizeof buf, "\n  %d %s %s (%a,%a,%a)", count, c->gameObject().name().c_str(),
                          c->TypeName().c_str(), p.x, p.y, p.z);
            all += buf;
        }
    }
    std::snprintf(buf, sizeof buf, " objs%d h%016llx", count, static_cast<unsigned long long>(h));
    return line + buf + all;
}

// FROG_BOT_TRACE=<file> writes each frame's line there, to compare the plays of two builds;
// FROG_BOT_TRACE_AT=<frame> lists every object at that frame number.
void TraceFrame() {
    // Opened on the first call and kept for the whole run. With the variable unset, or a file that
    // cannot be opened, this is null and tracing stays off.
    static std::FILE* out = [] {
        const char* path = std::getenv("FROG_BOT_TRACE");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    if (!out) return;
    static const long long listAt = [] {
        const char* at = std::getenv("FROG_BOT_TRACE_AT");
        return at ? std::atoll(at) : -1;
    }();
    std::fprintf(out, "%s\n", FrameLine(engine::Runtime::Current().time.frameCount == listAt).c_str());
}

}  // namespace

// Steps one frame at a time so that the trace and the record get a line for each. Time passed
// through world.Seconds leaves no line in either.
void PlayBot::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        world.Frame();
        TraceFrame();
        if (record) record->push_back(FrameLine(false));
    }
}

engine::Button* PlayBot::ShownButton(const std::string& name) {
    // Hidden and non-interactable buttons are passed over, so a button that is visible but not yet
    // usable counts as absent.
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true))
        if (b->gameObject().name() == name && b->gameObject().activeInHierarchy() && b->interactable) return b;
    return nullptr;
}

engine::Vector2 PlayBot::ScreenCentre(const engine::Button& button) {
    auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return {};
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their average is the middle: (100, 40) and (300, 100) give
    // (200, 70).
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

bool PlayBot::TapButton(const std::string& name) {
    engine::Button* button = ShownButton(name);
    if (!button) return false;
    // The tap goes to a screen position, as a finger would, and succeeds only if that very button
    // receives it. A button covered by another one gives false.
    return engine::UiInput::Click(ScreenCentre(*button)) == button;
}

void PlayBot::Press(Move move) {
    engine::KeyCode key;
    switch (move) {
        case Move::Up: key = engine::KeyCode::UpArrow; break;
        case Move::Down: key = engine::KeyCode::DownArrow; break;
        case Move::Left: key = engine::KeyCode::LeftArrow; break;    // toward +z
        case Move::Right: key = engine::KeyCode::RightArrow; break;  // toward -z
        // Waiting has no key and steps no frame, so the caller has to let the time pass itself.
        default: return;
    }
    world.PressKey(key);
    // The key is held for one frame, which the caller must count as part of the move's time.
    Frames(1);
    world.ReleaseKey(key);
}

// Searches in layers of time: each layer holds the places the frog could be in after that many
// decisions, with the first move that led there. The first move towards the best item wins; with
// no item in reach, a move that survives the whole horizon is taken, and failing that the frog
// waits.
PlayBot::Move PlayBot::Decide() {
    const World w = Read();
    PlayerHop* hop = PlayerHop::Instance.Get();
    if (!hop || w.lanes.empty()) return Move::Wait;
    const Vector3 frog = hop->transform().position();
    State start{Round(frog.x), Round(frog.z)};
    if (start.lane < 0 || start.lane >= static_cast<int>(w.lanes.size())) return Move::Wait;
    const Lane& here = w.lanes[static_cast<std::size_t>(start.lane)];
    if (here.kind != Kind::Ground) {
        // On water the anchor must be a tile index, not a cell. With no tile under the frog there
        // is no place to plan from.
        const auto tile = TileAt(here, frog.z, 0, 0, -1);
        if (!tile) return Move::Wait;
        start.anchor = *tile;
    }

    struct Node {
        Move first = Move::Wait;
        bool alive = true;
    };
    std::map<State, Node> layer{{start, {}}};
    Move bestMove = Move::Wait;
    float bestScore = -1e9f;
    std::optional<Move> survivor;
    for (int step = 0; step < Horizon && !layer.empty(); ++step) {
        std::map<State, Node> next;
        for (const auto& [s, node] : layer) {
            const Lane& lane = w.lanes[static_cast<std::size_t>(s.lane)];
            const float z = ZOf(w, s, step);
            // A place keeps the first path that reaches it, and a later path replaces the best
            // score only by beating it, so this order settles ties.
            for (Move m : {Move::Wait, Move::Up, Move::Down, Move::Left, Move::Right}) {
                std::optional<State> to;
                if (m == Move::Wait) {
                    to = s;
                } else if (m == Move::Up || m == Move::Down) {
                    const int x = s.lane + (m == Move::Up ? 1 : -1);
                    if (x < 0 || x >= static_cast<int>(w.lanes.size())) continue;
                    const Lane& target = w.lanes[static_cast<std::size_t>(x)];
                    if (!target.present) continue;
                    if (target.kind == Kind::Ground) {
                        // A frog at z 0.5 lands on cell 0 and one at 1.5 on cell 2. Round would
                        // send 0.5 to cell 1, so it must not be used here.
                        const int cell = static_cast<int>(std::nearbyint(z));  // halves to even, like the hop
                        if (w.Blocked(target, cell)) continue;                 // only a turn
                        to = State{x, cell};
                    } else if (auto tile = TileAt(target, z, step, 0, -1)) {
                        to = State{x, *tile};
                    }
                } else {
                    const int along = m == Move::Left ? 1 : -1;
                    if (lane.kind == Kind::Ground) {
                        if (w.Blocked(lane, s.anchor + along)) continue;
                        to = State{s.lane, s.anchor + along};
                    } else if (auto tile = TileAt(lane, z, step, along, s.anchor)) {
                        to = State{s.lane, *tile};
                    }
                }
                if (!to) continue;  // into the water
                int value = 0;
                const bool stays = m == Move::Wait || m == Move::Left || m == Move::Right;
                // The tile was looked up where it is when the hop begins; its safety is judged one
                // step later, when the frog has arrived.
                if (!Safe(w, *to, step + 1, m == Move::Wait, stays, value)) continue;
                // Only the opening move is carried along, because the rest of the path is planned
                // afresh from the next snapshot.
                const Move first = step == 0 ? m : node.first;
                if (value > 0) {
                    // Distance costs 0.4 a step: an item worth 20 at step 10 scores 16 and beats
                    // one worth 10 next door. A coin at step 8 scores -0.2, still above the
                    // starting value, so any reachable item is preferred to merely surviving.
                    const float score = static_cast<float>(value) - 0.4f * static_cast<float>(step);
                    if (score > bestScore) bestScore = score, bestMove = first;
                    continue;  // picked up: no need to look further along this path
                }
                if (!next.count(*to)) next[*to] = {first, true};
            }
        }
        layer = std::move(next);
        // Reached only if some path lasts the whole horizon. Among ground places a path that
        // begins by waiting replaces an earlier choice, so the frog does not wander without need.
        if (step == Horizon - 1 && !layer.empty()) {
            // Nothing to take: keep to a place that stays safe, ground first.
            for (const auto& [s, node] : layer)
                if (w.lanes[static_cast<std::size_t>(s.lane)].kind == Kind::Ground &&
                    (!survivor || node.first == Move::Wait))
                    survivor = node.first;
            if (!survivor) survivor = layer.begin()->second.first;
        }
    }
    if (bestScore > -1e9f) return bestMove;
    return survivor.value_or(Move::Wait);
}

float PlayBot::Step() {
    PlayerHop* hop = PlayerHop::Instance.Get();
    // Being within 0.02 of a lane's centre tells a frog at rest from one between two lanes, where
    // a plan would start from the wrong place.
    const bool ready = hop && hop->enabled() && !hop->blockMove && !hop->isRespawning &&
                       std::fabs(hop->transform().position().x - std::round(hop->transform().position().x)) < 0.02f;
    if (!ready) {
        Frames(1);
        return engine::testing::World::FrameTime;
    }
    const Move move = Decide();
    // With sixty frames a second a decision lasts 12 frames. A move spends one of them in Press
    // and the other 11 below, so moving and waiting take equally long, as the search assumes.
    const int frames = static_cast<int>(std::lround(DecisionTime / engine::testing::World::FrameTime));
    if (move == Move::Wait) {
        Frames(frames);
    } else {
        Press(move);
        Frames(frames - 1);
    }
    return DecisionTime;
}

// Runs until the level is won or the limit in game seconds is used up, restarting after each
// failure. The limit spans all tries, and so do the merges and lost lives in the result.
PlayBot::Result PlayBot::PlayLevel(float limitSeconds) {
    Result result;
    const float begin = engine::Time::time();
    int livesBefore = -1;
    bool started = false;
    while (engine::Time::time() - begin < limitSeconds) {
        LivesManager* lives = LivesManager::Instance.Get();
        ObjectivesManager* goal = ObjectivesManager::Instance.Get();
        // The managers can be missing while a scene loads, so a frame is passed and they are
        // looked up again.
        if (!lives || !goal) {
            Frames(1);
            continue;
        }
        if (!started) {
            if (!TapButton("StartButton")) {
                Frames(1);
                continue;
            }
            started = true;
            livesBefore = lives->CurrentLives();
        }
        if (TapButton("GotIt")) continue;  // a hint pop-up
        if (lives->won) {
            result.outcome = Outcome::Won;
            // Adds the winning try to the merges already counted at each restart.
            result.merges += static_cast<int>(goal->currentMatches);
            result.gameSeconds = engine::Time::time() - begin;
            return result;
        }
        if (lives->lost) {
            // Decline the revive, then restart from the level-failed screen.
            if (TapButton("CloseReviveButton")) {
                Frames(1);
            } else if (TapButton("RestartButton")) {
                result.merges += static_cast<int>(goal->currentMatches);
                // The life that ended the try is counted here, because the lost branch leaves the
                // loop pass before the usual count below: from 1 to 0 adds one.
                result.livesLost += std::max(livesBefore - lives->CurrentLives(), 0);
                ++result.restarts;
                // The reloaded scene waits for its start button again, and pressing it also takes
                // a new starting count of lives.
                started = false;
                Frames(3);  // the scene loads again at the end of the frame
            } else {
                Frames(1);
            }
            continue;
        }
        // Only a drop is counted. A life gained raises the baseline without reducing the total: 3,
        // 2, 3, 2 makes two lives lost.
        if (lives->CurrentLives() < livesBefore) result.livesLost += livesBefore - lives->CurrentLives();
        livesBefore = lives->CurrentLives();
        Step();
    }
    // Time ran out: the outcome keeps its default value, and the merges of the unfinished try
    // still count.
    result.gameSeconds = engine::Time::time() - begin;
    if (ObjectivesManager* goal = ObjectivesManager::Instance.Get())
        result.merges += static_cast<int>(goal->currentMatches);
    return result;
}

// Sends the frog forward into open water until the game is lost. True means the revive offer was
// then on screen; a missing start button or a spent time limit gives false.
bool PlayBot::DrownUntilLost(float limitSeconds) {
    const float begin = engine::Time::time();
    if (!TapButton("StartButton")) return false;
    while (engine::Time::time() - begin < limitSeconds) {
        LivesManager* lives = LivesManager::Instance.Get();
        if (lives && lives->lost) {
            // Gives the revive screen two seconds to appear before its button is looked for.
            world.Seconds(2);
            return ShownButton("CloseReviveButton") != nullptr;
        }
        TapButton("GotIt");
        PlayerHop* hop = PlayerHop::Instance.Get();
        const World w = Read();
        const bool ready = hop && hop->enabled() && !hop->blockMove && !hop->isRespawning;
        if (!ready || w.lanes.empty()) {
            Frames(1);
            continue;
        }
        const int x = Round(hop->transform().position().x);
        const float z = hop->transform().position().z;
        const int next = x + 1;
        // No lane lies ahead yet, so a frame is passed and the scene is read again.
        if (next >= static_cast<int>(w.lanes.size())) {
            Frames(1);
            continue;
        }
        const Lane& ahead = w.lanes[static_cast<std::size_t>(next)];
        const Lane& here = w.lanes[static_cast<std::size_t>(x)];
        // Open water: no tile there now, nor one drifting there before the hop lands.
        const bool open = !TileAt(ahead, z, 0, 0, -1) && !TileAt(ahead, z, 1, 0, -1);
        if (ahead.kind == Kind::Ground && w.Blocked(ahead, Round(z)))
            Press(z > 0 ? Move::Right : Move::Left);  // around the obstacle
        else if (ahead.kind == Kind::Ground || open)
            Press(Move::Up);  // on, or into the open water
        else if (ahead.kind == Kind::Static && here.kind == Kind::Ground)
            Press(z > 0 ? Move::Right : Move::Left);  // along to a cell with no stone ahead
        // With a tile ahead in a moving lane no key was pressed, and these frames let it drift on
        // before the next look. After a press they let the hop finish.
        Frames(12);
    }
    return false;
}
