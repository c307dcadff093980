/*
 * Tests a grid that fills itself from a settings object and a cell template, then removes,
 * replaces and animates its elements. Options are written to the fixture's settings before Make()
 * attaches them to a new grid, and the elements are there after the next world frame. The element
 * list runs column by column from the bottom, and several tests rely on that order to pick a cell
 * by index. The camera tests also need a camera with the main tag, created before the grid.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "src/kits/GridGenerator.h"

using Brio::Grid::GridElement;
using Brio::Grid::GridGenerator;
using Brio::Grid::GridId;
using engine::GameObject;
using engine::Vector3;

namespace {

// Counts the animation calls and does nothing else, so a test can see how many elements have
// started at a given time.
struct CountingElement : GridElement {
    int started = 0;
    int completed = 0;
    void StartAnimation() override { ++started; }
    void CompleteAnimation() override { ++completed; }
};

// Exposes the kit's animation helpers, as a game's generator would use them.
struct TestGrid : GridGenerator {
    using GridGenerator::EndAnimation;
    using GridGenerator::StartWithAnimation;
    using GridGenerator::ZoomCameraOut;
};

constexpr const char* CellTemplate = "KitsTestGridCell";

// The settings belong to the fixture and the grid only points to them, so options set by a test
// stay in force for each later Make() in that test.
struct Grid : ::testing::Test {
    engine::testing::World world;
    GridGeneratorSettings settings;

    Grid() {
        engine::Templates::Register(CellTemplate, [] {
            GameObject* go = GameObject::Create("Cell");
            go->AddComponent<CountingElement>();
            return go;
        });
        settings.gridElement = engine::TemplateRef(CellTemplate);
    }
    TestGrid* Make(int width, int height, float cellSize = 1) {
        settings.width = width;
        settings.height = height;
        settings.cellSize = cellSize;
        // The settings are assigned while this scope is still open; keep the assignment inside it.
        engine::WakeScope scope;
        auto* grid = GameObject::Create("Grid")->AddComponent<TestGrid>();
        grid->settings = &settings;
        return grid;
    }
    static std::vector<GridId> Ids(GridGenerator& g) {
        std::vector<GridId> out;
        for (auto& e : g.GridElements()) out.push_back(e->id);
        return out;
    }
    static engine::Camera* MainCamera(float size) {
        GameObject* go = GameObject::Create("Camera");
        // The grid is not given a camera, so the tag is how this one can be found.
        go->SetTag(engine::Camera::MainCameraTag);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = size;
        return cam;
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(Grid, BuildsColumnByColumnCentredOnItself) {
    settings.initialRotation = {0, 90, 0};
    TestGrid* grid = Make(3, 2);
    // Moved before the elements are built, so the checks below can tell local positions from world
    // positions.
    grid->transform().SetPosition({10, 0, 0});
    world.Frame();

    ASSERT_EQ(Ids(*grid), (std::vector<GridId>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    std::vector<int> unique;
    for (auto& e : grid->GridElements()) unique.push_back(e->GetUniqueId());
    // The values fit x times the width of 3, plus y: cell (2,1) gives 2 * 3 + 1 = 7. With only two
    // rows, 2 and 5 do not occur.
    EXPECT_EQ(unique, (std::vector<int>{0, 1, 3, 4, 6, 7}));
    // The list is already in order, so sorting must leave it as it is.
    grid->OrderList();
    EXPECT_EQ(Ids(*grid), (std::vector<GridId>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));

    GridElement& last = *grid->GridElements().back();
    EXPECT_EQ(last.transform().parent(), &grid->transform());
    // The centre of a 3 by 2 grid is at column 1 and row 0.5, so cell (2,1) sits at (1, 0.5). The
    // grid's own x of 10 makes that 11 in the world.
    ExpectNear(last.transform().localPosition(), {1, 0.5f, 0});
    ExpectNear(last.transform().position(), {11, 0.5f, 0});
    EXPECT_NEAR(last.transform().localEulerAngles().y, 90, 1e-3f);
}

TEST_F(Grid, PositionsUseFloatingPointHalves) {
    TestGrid* grid = Make(4, 3, 2);
    // Four columns have their middle at 1.5, so column 0 lies at (0 - 1.5) * 2 = -3. Halving with
    // integers would give 1 and place it at -2. Rows give (0 - 1) * 2 = -2.
    EXPECT_EQ(grid->PositionAtCoordinates(0, 0, 0), Vector3(-3, -2, 0));
    // The third coordinate is scaled by the cell size but not centred: 1 becomes 2.
    EXPECT_EQ(grid->PositionAtCoordinates(3, 2, 1), Vector3(3, 2, 2));
}

TEST_F(Grid, EmptySizesBuildNothing) {
    for (auto [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
        TestGrid* grid = Make(w, h);
        world.Frame();
        EXPECT_TRUE(grid->GridElements().empty()) << w << " x " << h;
        // Removed at once, so that the next size starts without the previous grid.
        engine::DestroyImmediate(&grid->gameObject());
    }
}

TEST_F(Grid, RemovingAnElementLetsItsColumnFallOverOneSecond) {
    TestGrid* grid = Make(3, 2);
    world.Frame();
    auto& list = grid->GridElements();
    // With two rows, cell (x, y) is at index x * 2 + y. The elements are held by Ref because the
    // removal shifts the indices behind it.
    engine::Ref<GridElement> removed = list[2];  // (1,0)
    engine::Ref<GridElement> above = list[3];    // (1,1)
    engine::Ref<GridElement> beside = list[5];   // (2,1)
    removed->MoveToGridPosition();               // a running move that the removal must stop

    grid->RemoveAndFall(removed.Get());
    EXPECT_EQ(list.size(), 5u);
    EXPECT_TRUE(removed) << "the removed element's object is left to the game";
    EXPECT_FALSE(removed->Tweener().IsActive());
    // The id changes at once, while the position follows over the next second. Game logic can
    // therefore use the new cell before the element has arrived there.
    EXPECT_EQ(above->id, (GridId{1, 0}));
    EXPECT_EQ(above->GetUniqueId(), 3);
    EXPECT_EQ(beside->id, (GridId{2, 1}));

    world.Seconds(0.5f);
    // The fall goes from y 0.5 to -0.5, so halfway through the element must be strictly between
    // the two.
    EXPECT_GT(above->transform().localPosition().y, -0.5f);
    EXPECT_LT(above->transform().localPosition().y, 0.5f);
    world.Seconds(0.55f);
    ExpectNear(above->transform().localPosition(), {0, -0.5f, 0});
    // The neighbouring column keeps its place.
    ExpectNear(beside->transform().localPosition(), {1, 0.5f, 0});
}

TEST_F(Grid, AnElementDestroyedAtOnceStillLetsItsColumnFall) {
    TestGrid* grid = Make(1, 3);
    world.Frame();
    GridElement* bottom = grid->GridElements()[0].Get();
    engine::Ref<GridElement> top = grid->GridElements()[2];
    engine::DestroyImmediate(&bottom->gameObject());
    grid->RemoveAndFall(bottom);
    EXPECT_EQ(grid->GridElements().size(), 2u);
    // In a single column of three, losing the bottom moves the top from (0,2) to (0,1).
    EXPECT_EQ(top->id, (GridId{0, 1}));
}

TEST_F(Grid, ReplaceAndDecreaseTouchOnlyWhatTheyName) {
    TestGrid* grid = Make(2, 1);
    world.Frame();
    auto* stranger = GameObject::Create("Stranger")->AddComponent<CountingElement>();
    GridElement* first = grid->GridElements()[0].Get();
    grid->ReplaceGridElement(stranger, first);  // absent: nothing
    EXPECT_EQ(grid->GridElements()[0].Get(), first);
    // The first argument is the element to be replaced and the second takes over its index. In the
    // call before, the first argument was not in the list, so nothing changed.
    grid->ReplaceGridElement(first, stranger);
    EXPECT_EQ(grid->GridElements()[0].Get(), stranger);
    // These lower only the numbers. The list still has both elements afterwards, so removing them
    // is up to the caller.
    grid->DecreaseWidth();
    grid->DecreaseHeight();
    EXPECT_EQ(grid->Width, 1);
    EXPECT_EQ(grid->Height, 0);
    EXPECT_EQ(grid->GridElements().size(), 2u);
}

TEST_F(Grid, ControlledCameraFitsTheWidth) {
    engine::Camera* cam = MainCamera(5);
    settings.controlCamera = true;
    Make(6, 2);
    world.Frame();
    // The expected size is the width of 6 plus 0.7. The camera starts at 5, so an untouched one
    // would fail.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.7f);
}

TEST_F(Grid, StartAnimationIsSpreadOverTheTotalDelay) {
    settings.totalStartDelay = 1;
    TestGrid* grid = Make(2, 2);
    world.Frame();
    // An empty list finishes within the call and does not sit out the total delay.
    EXPECT_TRUE(grid->StartWithAnimation({}).IsDone());

    // One second over four elements is 0.25 s each: they start at 0, 0.25, 0.5 and 0.75 s, and the
    // run ends at 1 s. The checks at 0, 0.3, 0.8 and 1.1 s fall between those moments.
    engine::Async<> run = grid->StartWithAnimation(grid->GridElements());
    auto started = [&] {
        int n = 0;
        for (auto& e : grid->GridElements()) n += static_cast<CountingElement&>(*e).started;
        return n;
    };
    EXPECT_EQ(started(), 1);
    world.Seconds(0.3f);
    EXPECT_EQ(started(), 2);
    world.Seconds(0.5f);
    EXPECT_EQ(started(), 4);
    EXPECT_FALSE(run.IsDone()) << "it also waits after the last element";
    world.Seconds(0.3f);
    EXPECT_TRUE(run.IsDone());
}

TEST_F(Grid, ZoomOutEasesTowardTheWiderViewEachFixedStep) {
    engine::Camera* cam = MainCamera(4);
    TestGrid* grid = Make(2, 2);
    world.Frame();

    // A duration of zero ends at once and leaves the camera alone; it does not jump to the target.
    EXPECT_TRUE(grid->StartCoroutine(grid->ZoomCameraOut(10, 0)).IsDone());
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4);

    engine::RoutineHandle h = grid->StartCoroutine(grid->ZoomCameraOut(10, 0.1f));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4) << "the first step moves by a fraction of 0";
    world.Seconds(0.5f);
    EXPECT_TRUE(h.IsDone());
    // Only a range is checked, because the easing approaches its goal and need not reach it. The
    // upper bound is again the given width plus 0.7.
    EXPECT_GT(cam->orthographicSize, 8.0f);
    EXPECT_LE(cam->orthographicSize, 10.7f);
}

TEST_F(Grid, MissingTemplateIsReportedAndBuildsNothing) {
    // Created before the grid so that the error is captured whenever it is logged.
    engine::LogCapture log;
    settings.gridElement = engine::TemplateRef("KitsNoSuchCell");
    TestGrid* grid = Make(2, 2);
    world.Frame();
    EXPECT_TRUE(grid->GridElements().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "KitsNoSuchCell"));
}
