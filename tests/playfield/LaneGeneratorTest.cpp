/*
 * Runs the lanes spawner on hand-built level configs and checks what it leaves in the scene. The
 * fixture tests queue lane configs, call Generate and then step the world, because lane 0 is built
 * inside the call and later lanes follow one per frame. Terrain passes through the stored settings
 * to the music and the camera, so that test reads the result in each of those places. The cell-set
 * tests at the end call the helpers directly and compare shared pointers as well as contents,
 * since some helpers change their argument and others copy it.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Text.h"
#include "src/foundation/AudioManager.h"
#include "tests/playfield/PlayfieldFixture.h"

using namespace playfield_test;
using engine::StoredSettings;
using LaneType = RiverLanesSpawnConfig::LaneType;
using CellSet = LanesSpawner::CellSet;

namespace {

// Makes a new shared set on each call. Comparing two CellSet values with == therefore asks whether
// they are the same object, while comparing the dereferenced sets asks whether the cells match.
CellSet Cells(std::set<int> s) { return std::make_shared<std::set<int>>(std::move(s)); }

// Gives the index of the one active direct child, -1 when none is active and -2 when several are.
// Comparing the result with an index thus also proves that the other variants are hidden.
int ActiveChild(engine::Transform& t) {
    int found = -1;
    for (int i = 0; i < t.childCount(); ++i)
        if (t.GetChild(i)->gameObject().activeSelf()) {
            if (found != -1) return -2;  // more than one
            found = i;
        }
    return found;
}

class LaneGeneratorTest : public PlayfieldTest {
protected:
    // An audio manager with the four terrain tracks, started.
    AudioManager& Audio() {
        auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        // The fixture's vector owns the clips and the manager is handed raw pointers, so the clips
        // have to outlive its use of them. Each clip sits on the heap, so growth of the vector
        // does not move it.
        for (int i = 0; i < 5; ++i) clips.push_back(std::make_unique<engine::AudioClip>("Track" + std::to_string(i)));
        for (auto& c : clips) audio->musicTracks.push_back(c.get());
        world.Frame();
        return *audio;
    }
    // Reads the clip assigned to the first audio source and gives null when there is no source.
    // Tests compare the pointer with an entry of clips, so the index of that entry is the track
    // number.
    static engine::AudioClip* MusicPlaying(AudioManager& audio) {
        auto sources = audio.gameObject().GetComponents<engine::AudioSource>();
        return sources.empty() ? nullptr : sources[0]->clip;
    }
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace

// The lanes are ground, stones, ground, ground. Lane 0 has water after it and shows variant 2;
// lane 2 has water before it and shows variant 1. Lane 3 has water on neither side, base 0, and
// adds 4 for its odd index.
TEST_F(LaneGeneratorTest, GroundVariantsFollowTheirNeighboursAndOddLanesAddFour) {
    AddGround();
    AddLane<RiverStaticLaneConfig>();
    AddGround();
    AddGround();
    Generate(2);
    world.Frames(5);
    // The -1 is a placeholder for lane 1, the stone lane, which the loop skips.
    const int expected[] = {2, -1, 1, 4};
    for (int i : {0, 2, 3}) {
        auto* lane = LaneAt<RiverBorderLaneManager>(i);
        ASSERT_NE(lane, nullptr) << i;
        ASSERT_TRUE(lane->selectedVisual) << i;
        EXPECT_EQ(lane->selectedVisual->GetSiblingIndex(), expected[i]) << "lane " << i;
        EXPECT_EQ(ActiveChild(*lane->visualParent), expected[i]) << "only the chosen variant shows, lane " << i;
    }
}

// The two moving lanes must come out with opposite directions, and the dark look must follow the
// lane index: lane 0 is even and dark, lane 3 is odd and light.
TEST_F(LaneGeneratorTest, MovingLanesAlternateDirectionAndEvenLanesAreDark) {
    AddLane<RiverMovingLaneConfig>();  // lane 0: first moving lane
    AddLane<RiverStaticLaneConfig>();
    AddGround();
    AddLane<RiverMovingLaneConfig>();  // lane 3: second moving lane
    Generate(2);
    world.Frames(5);
    auto* first = LaneAt<RiverLaneManager>(0);
    auto* second = LaneAt<RiverLaneManager>(3);
    auto* stones = LaneAt<RiverLaneManager>(1);
    ASSERT_TRUE(first && second && stones);
    EXPECT_FALSE(first->direction);
    // Direction is carried by the lane's rotation: false is a half turn about y, so the lane's
    // forward points to world -z, and true leaves it at +z.
    EXPECT_NEAR(first->transform().eulerAngles().y, 180, 0.01);
    EXPECT_TRUE(second->direction);
    EXPECT_NEAR(second->transform().eulerAngles().y, 0, 0.01);
    // Child 1 of visualOptions is the dark look and child 0 the light one, so the shown child and
    // isDark have to agree.
    EXPECT_EQ(ActiveChild(*first->visualOptions), 1);
    EXPECT_TRUE(first->isDark);
    EXPECT_EQ(ActiveChild(*second->visualOptions), 0);
    EXPECT_FALSE(second->isDark);
    EXPECT_TRUE(stones->isStatic);
    EXPECT_EQ(ActiveChild(*stones->visualOptions), 0);
}

// Pins the order of generation: goal first, then lane 0 and the out-of-bounds lanes inside the
// call, then one lane per frame. The four level lanes take x 0 to 3, and the two border configs
// are used at both ends, giving x -1, -2, 4 and 5.
TEST_F(LaneGeneratorTest, OneLanePerFrameAfterTheGoalThenTheOutOfBoundsLanes) {
    auto& border = Lane<GroundLaneConfig>();
    LevelRiverLanesSetConfig outOfBounds;
    outOfBounds.riverLanesConfigArray = {&border, &border};
    // The spawner keeps the address of a local config, so outOfBounds has to live until the last
    // frame of this test.
    Spawner().outOffBoundsLanesSetConfig = &outOfBounds;
    for (int i = 0; i < 4; ++i) AddGround();
    // Vertical sync is switched on first, so that reading 0 after the call proves the call turned
    // it off.
    engine::Application::SetVSyncCount(1);
    Generate(2);
    EXPECT_EQ(objectives->startCalls, 1);
    EXPECT_EQ(objectives->lanesWhenStarted, 0) << "the goal exists before any lane";
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::Application::vSyncCount(), 0) << "the level runs with vertical sync off";
    EXPECT_NE(LaneAt<RiverBorderLaneManager>(0), nullptr) << "lane 0 is built inside the call";
    EXPECT_EQ(LaneAt<RiverBorderLaneManager>(1), nullptr);
    for (int x : {-1, -2, 4, 5}) {
        auto* lane = LaneAt<RiverBorderLaneManager>(x);
        ASSERT_NE(lane, nullptr) << x;
        // Out-of-bounds lanes choose no variant by neighbours: selectedVisual stays empty and
        // child 0 shows.
        EXPECT_FALSE(lane->selectedVisual);
        EXPECT_EQ(ActiveChild(*lane->visualParent), 0);
    }
    for (int frame = 1; frame < 4; ++frame) {
        world.Frame();
        EXPECT_NE(LaneAt<RiverBorderLaneManager>(frame), nullptr) << frame;
        // Checks that the next lane is not there yet. Frame 3 is left out because x 4 already
        // holds an out-of-bounds lane.
        if (frame + 1 < 4) {
            EXPECT_EQ(LaneAt<RiverBorderLaneManager>(frame + 1), nullptr) << frame;
        }
    }
    EXPECT_EQ(spawner->laneIndex, 3);
    // The index moves past the last lane to 4 without building anything there. A level lane at x 4
    // would have a selectedVisual, so the null below shows that the border lane was not replaced.
    world.Frames(2);
    EXPECT_EQ(spawner->laneIndex, 4);
    EXPECT_EQ(LaneAt<RiverBorderLaneManager>(4)->selectedVisual, nullptr) << "x 4 stays the out-of-bounds lane";
}

// The settings key ends in 0, the level's index, although the number shown to the player is 12.
// What is drawn has to agree in the store, the spawner, the music, the camera objects and the log.
TEST_F(LaneGeneratorTest, RandomTerrainIsDrawnOnceAndKeptPerLevelIndex) {
    AddGround();
    level.terrainType = TerrainType::Random;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<FakeCamera>();
    camera->winter = engine::GameObject::Create("Winter");
    camera->fall = engine::GameObject::Create("Fall");
    // Both season objects start hidden, so an active one afterwards was switched on by the
    // generation.
    camera->winter->SetActive(false);
    camera->fall->SetActive(false);
    AudioManager& audio = Audio();
    engine::LogCapture log;
    Generate(1, 12);
    const int drawn = StoredSettings::GetInt("terrain0", -1);
    // These two asserts stop the test before drawn is used as an index into clips and names.
    ASSERT_GE(drawn, 0);
    ASSERT_LE(drawn, 3);
    EXPECT_EQ(static_cast<int>(spawner->terrainType), drawn);
    EXPECT_EQ(MusicPlaying(audio), clips[static_cast<std::size_t>(drawn)].get());
    EXPECT_EQ(camera->winter->activeSelf(), drawn == 1);
    EXPECT_EQ(camera->fall->activeSelf(), drawn == 2);
    // In the order of the terrain numbers: 0 Summer, 1 Winter, 2 Fall, 3 Candy.
    const char* names[] = {"TERRAINSummer", "TERRAINWinter", "TERRAINFall", "TERRAINCandy"};
    EXPECT_TRUE(log.Contains(names[drawn]));

    // The stored value decides from then on: 7 is no terrain, so Summer and track 0.
    StoredSettings::SetInt("terrain0", 7);
    spawner->StartGeneration(0, 1);
    EXPECT_EQ(spawner->terrainType, TerrainType::Summer);
    EXPECT_EQ(MusicPlaying(audio), clips[0].get());
    // Falling back to Summer does not repair the store: the 7 stays as it was written.
    EXPECT_EQ(StoredSettings::GetInt("terrain0", -1), 7);

    StoredSettings::SetInt("terrain0", 1);
    spawner->StartGeneration(0, 1);
    EXPECT_EQ(spawner->terrainType, TerrainType::Winter);
    EXPECT_TRUE(camera->winter->activeSelf());
}

// A fixed terrain leaves the settings untouched, so the key must not exist afterwards. The label
// takes the shown number, 12, while currentLevel keeps the index, 0.
TEST_F(LaneGeneratorTest, FixedTerrainWritesNothingAndTheLabelShowsTheShownNumber) {
    AddGround();
    level.terrainType = TerrainType::Candy;
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    Spawner().levelCounter = label;
    Generate(1, 12);
    EXPECT_EQ(spawner->terrainType, TerrainType::Candy);
    EXPECT_FALSE(StoredSettings::HasKey("terrain0"));
    EXPECT_EQ(label->text, "Level 12");
    EXPECT_EQ(spawner->currentLevel, 0);
}

// A bad index has to stop the call before it has any effect: an error is logged, the goal is not
// started and no lane appears at x 0.
TEST_F(LaneGeneratorTest, LevelIndexOutsideTheListIsAnErrorAndBuildsNothing) {
    AddGround();
    engine::LogCapture log;
    level.horizontalSize = 2;
    Spawner().StartGeneration(3, 4);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no level 3"));
    EXPECT_EQ(objectives->startCalls, 0);
    EXPECT_EQ(LaneAt<RiverBorderLaneManager>(0), nullptr);
}

// Toggles each cell from -2 to 2, both ends included: {-1, 2} becomes {-2, 0, 1}. The change is
// made in the given set and the same pointer comes back, so a caller that still needs the old
// cells must copy them first. Null gives null.
TEST(LanesSpawnerSets, InvertPositionsInRangeTogglesTheSameSet) {
    CellSet s = Cells({-1, 2});
    CellSet out = LanesSpawner::InvertPositionsInRange(s, -2, 2);
    EXPECT_EQ(out, s);
    EXPECT_EQ(*s, (std::set<int>{-2, 0, 1}));
    EXPECT_EQ(LanesSpawner::InvertPositionsInRange(nullptr, -2, 2), nullptr);
}

// The number of cells dropped is at most trunc(size * p). For five cells and 0.5 that is
// trunc(2.5) = 2, so at least 3 stay. Which cells go is not fixed here, hence a lower bound and a
// subset check instead of an exact set.
TEST(LanesSpawnerSets, ClearProportionDropsAtMostTruncOfTheShare) {
    struct Case {
        std::set<int> cells;
        float p;
        bool absent;
        std::size_t minKept;
    } cases[] = {
        {{1, 2}, 0.4f, false, 2},            // trunc(0.8) = 0: nothing goes
        {{}, 0.5f, false, 0},                // an empty set gives a new empty set
        {{1, 2, 3}, 1.1f, true, 0},          // outside [0, 1]
        {{1, 2, 3}, -0.1f, true, 0},
        {{-2, -1, 0, 1, 2}, 0.5f, false, 3},  // at most two of five
        {{1, 2, 3, 4}, 1.0f, false, 0},
        {{1, 2, 3, 4}, 0.0f, false, 4},
    };
    for (const Case& c : cases) {
        CellSet in = Cells(c.cells);
        CellSet out = LanesSpawner::ClearProportionOfUsedPositions(in, c.p);
        EXPECT_EQ(*in, c.cells) << "the given set is not changed";
        if (c.absent) {
            EXPECT_EQ(out, nullptr) << c.p;
            // A share outside 0 to 1 gives null, so there is no result to look into.
            continue;
        }
        ASSERT_NE(out, nullptr) << c.p;
        // The result is a new set even when nothing was dropped, so changing it cannot touch the
        // input.
        EXPECT_NE(out, in);
        EXPECT_GE(out->size(), c.minKept) << c.p;
        for (int z : *out) EXPECT_TRUE(c.cells.contains(z));
    }
    EXPECT_EQ(LanesSpawner::ClearProportionOfUsedPositions(nullptr, 0.5f), nullptr);
    // Its own default-seeded generator: the same input thins the same way every time.
    CellSet big = Cells({-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5});
    EXPECT_EQ(*LanesSpawner::ClearProportionOfUsedPositions(big, 0.5f),
              *LanesSpawner::ClearProportionOfUsedPositions(big, 0.5f));
}

// Cells carry over from the lane before in two ways. After static water the stored cells are
// thinned; after ground the free cells are, so with zMax 2 the stored {-2, 0, 2} gives {-1, 1}.
// The carry is empty when ignorePrev is set, when no set is stored and after moving water.
TEST_F(LaneGeneratorTest, CarrySetFollowsIgnorePrevAndTheLaneBefore) {
    LanesSpawner& s = Spawner();
    s.zMax = 2;
    struct Case {
        bool ignorePrev;
        LaneType last;
        bool stored;
        std::set<int> storedCells;
        std::set<int> superset;  // the carry set is a subset of this
        std::size_t minSize;
    } cases[] = {
        {true, LaneType::WaterStatic, true, {-1, 0, 1}, {}, 0},
        {false, LaneType::WaterStatic, true, {-1, 1}, {-1, 1}, 2},  // trunc(0.8) = 0 dropped
        {false, LaneType::WaterStatic, false, {}, {}, 0},
        {false, LaneType::Ground, true, {-2, 0, 2}, {-1, 1}, 1},    // free cells, at most one of two dropped
        {false, LaneType::Ground, false, {}, {}, 0},
        {false, LaneType::WaterMoving, true, {0}, {}, 0},
    };
    for (const Case& c : cases) {
        s.lastLaneType = c.last;
        // The inverting helper works in place, so CarrySet has to work on a copy to leave this set
        // unchanged, which the last check of the loop confirms.
        s.lastLaneUsedPositions = c.stored ? Cells(c.storedCells) : nullptr;
        const std::set<int> carry = s.CarrySet(c.ignorePrev);
        EXPECT_GE(carry.size(), c.minSize);
        for (int z : carry) EXPECT_TRUE(c.superset.contains(z)) << z;
        if (c.stored) {
            EXPECT_EQ(*s.lastLaneUsedPositions, c.storedCells) << "the stored set stays as it was";
        }
    }
}
