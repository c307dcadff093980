#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "app/templates/TrainSignalLook.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/foundation/AudioManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/LevelManager.h"
#include "src/hazards/Train.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "tests/app/PictureDigest.h"
#include "tests/app/PictureFixture.h"

using engine::GameObject;
using frontend::DrawList;

namespace {

using picture::Bounds;
using picture::BoundsOf;
using picture::ButtonNamed;
using picture::FacesOf;

Bounds DrawnUnder(const DrawList& list, const GameObject& root) { return BoundsOf(FacesOf(list, root)); }

// Where a lamp stands along its lane, found as the game first found it: rays cast through the
// screen's side edges at the lane's row, met with the lane's ground, and carried back into the
// lane by walking its transforms. The lamp's beyond-the-cells place is `edgeZ`.
float LampZByRays(const TrainSignalLook& look, const engine::Camera& camera, float edgeZ) {
    const engine::Transform& lane = look.transform();
    const engine::Vector3 base = lane.TransformPoint({-0.42f, 0, 0});
    const engine::Vector3 row = camera.WorldToScreenPoint(base);
    const float width = static_cast<float>(engine::Screen::width());
    if (row.z <= 0) return edgeZ;
    float lo = 1e9f, hi = -1e9f;
    for (const float x : {0.04f * width, 0.96f * width}) {
        const engine::Ray ray = camera.ScreenPointToRay({x, row.y, 0});
        if (ray.direction.y > -1e-4f) return NAN;  // left where it stood
        const float t = (base.y - ray.origin.y) / ray.direction.y;
        const float z = lane.InverseTransformPoint(ray.origin + ray.direction * t).z;
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    return look.side > 0 ? std::min(edgeZ, hi - 0.3f) : std::max(edgeZ, lo + 0.3f);
}

}  // namespace

// The fifth level's first lane past the start is a train lane, in the play view from the start.
// From the first frame of a warning until the train first shows in the view, its lights are drawn
// inside the view and blink, and its bell rings through the effects, loud enough to hear over
// silenced music; the train comes more than a second after the warning began.
TEST(TrainWarningTest, TheWarningIsSeenAndHeardInThePlayViewForItsWholeTimeBeforeTheTrainShows) {
    engine::testing::World world;
    picture::OpenStartScene(world);
    picture::OpenLevel(world, 4);
    ASSERT_NE(ButtonNamed("StartButton"), nullptr);
    ButtonNamed("StartButton")->Click();
    world.Seconds(2);

    RiverBorderLaneManager* rails = nullptr;
    for (auto* g : engine::FindObjectsOfType<RiverBorderLaneManager>())
        if (g->isTrain && engine::Mathf::RoundToInt(g->transform().position().x) == 1) rails = g;
    ASSERT_NE(rails, nullptr) << "level 5's lane 1 carries trains";
    ASSERT_FALSE(rails->laneAnimators.empty());
    std::vector<TrainSignalLook*> lights;
    for (auto* look : rails->gameObject().GetComponentsInChildren<TrainSignalLook>())
        if (look->lamp && look->lamp->activeInHierarchy()) lights.push_back(look);
    ASSERT_EQ(lights.size(), 2u) << "a light at each end of the rails";
    engine::AudioSource* bell = rails->trainWarningSound.Get();
    ASSERT_NE(bell, nullptr);
    AudioManager::instance->SetMusicVolume(-50);

    engine::AudioRenderer renderer;
    const auto listen = [&renderer] {
        std::vector<float> out(static_cast<std::size_t>(renderer.sampleRate() / 60));
        renderer.Render(out);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        return peak;
    };
    const auto warning = [&] { return rails->laneAnimators.front()->GetBool("Train"); };
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const auto trainShown = [&](const DrawList& list) {
        for (Train* t : engine::FindObjectsOfType<Train>())
            if (engine::Mathf::RoundToInt(t->transform().position().x) == 1 &&
                DrawnUnder(list, t->gameObject()).Meets(w, h))
                return true;
        return false;
    };

    // Wait out the warning that began with the level, then catch the next one from its first frame.
    int guard = 0;
    while (warning() && ++guard < 60 * 20) world.Frame();
    while (!warning() && ++guard < 60 * 30) world.Frame(), listen();
    ASSERT_TRUE(warning()) << "a new warning began";

    int frames = 0, litFrames = 0, darkFrames = 0, loudFrames = 0;
    for (;; ++frames) {
        const DrawList list = frontend::DrawListBuilder::Build();
        if (trainShown(list)) break;
        ASSERT_LT(frames, 60 * 10) << "the train came";
        SCOPED_TRACE("frame " + std::to_string(frames) + " of the warning");
        int inView = 0;
        bool litNow = false;
        for (TrainSignalLook* light : lights) {
            inView += DrawnUnder(list, *light->lamp).Inside(w, h) ? 1 : 0;
            litNow = litNow || (light->lit() && DrawnUnder(list, *light->glow).Inside(w, h));
        }
        EXPECT_GE(inView, 1) << "a light is drawn inside the view";
        (litNow ? litFrames : darkFrames) += 1;
        EXPECT_TRUE(bell->isPlaying) << "the bell rings";
        EXPECT_EQ(bell->clip, &engine::ClipSynth::Load("TrainWarning"));
        EXPECT_EQ(bell->outputGroup, AudioManager::instance->fxMixerGroup) << "through the effects' volume";
        world.Frame();
        loudFrames += listen() > 0.02f ? 1 : 0;
    }
    EXPECT_GT(frames, 60) << "more than a second between the warning's start and the train in view";
    EXPECT_GT(litFrames, frames / 4) << "the light is lit for much of the warning";
    EXPECT_GT(darkFrames, frames / 4) << "and dark in between: it blinks";
    EXPECT_GT(loudFrames, frames / 2) << "the bell is heard";

    // Once the train is past the playable cells the bell stops, while the signals still stand on.
    for (int frame = 0; frame < 60 * 6 && bell->isPlaying; ++frame) world.Frame();
    EXPECT_FALSE(bell->isPlaying);
}

// Placing a lamp only when its view or lane changed draws every frame exactly as placing it every
// frame does, over the fifth level's start and play with the frog hopping on and aside, the camera
// following it, the lamps blinking, and the window narrowed for a while.
TEST(TrainWarningTest, PlacingOnlyOnChangeDrawsWhatPlacingEveryFrameDraws) {
    struct Film {
        std::vector<std::uint64_t> frames;
        int litFrames = 0, lampMoves = 0;
    };
    const auto film = [](bool onChange) {
        TrainSignalLook::placeOnlyOnChange = onChange;
        engine::testing::World world;
        picture::OpenStartScene(world);
        picture::OpenLevel(world, 4);
        picture::PressStart();
        Film out;
        std::vector<float> lastZ;
        const engine::KeyCode hops[] = {engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow,
                                        engine::KeyCode::RightArrow};
        for (int frame = 0; frame < 60 * 10; ++frame) {
            const engine::KeyCode key = hops[(frame / 40) % 4];
            if (frame > 120 && frame < 300 && frame % 40 == 0) world.PressKey(key);
            if (frame > 120 && frame < 300 && frame % 40 == 1) world.ReleaseKey(key);
            // A narrower window for a while: the lamps come in with the view's edges.
            if (frame == 5) engine::Screen::SetSize(900, 1920);
            if (frame == 30) engine::Screen::SetSize(1080, 1920);
            world.Frame();
            out.frames.push_back(testing_picture::Digest(frontend::DrawListBuilder::Build()));
            std::vector<float> z;
            bool lit = false;
            for (TrainSignalLook* look : engine::FindObjectsOfType<TrainSignalLook>()) {
                lit = lit || look->lit();
                if (look->lamp && look->lamp->activeInHierarchy())
                    z.push_back(look->lamp->transform().localPosition().z);
            }
            out.litFrames += lit ? 1 : 0;
            out.lampMoves += !lastZ.empty() && z != lastZ ? 1 : 0;
            lastZ = z;
        }
        TrainSignalLook::placeOnlyOnChange = true;
        return out;
    };
    const Film everyFrame = film(false), onChange = film(true);
    EXPECT_GT(everyFrame.litFrames, 30) << "lamps blinked";
    EXPECT_GT(everyFrame.lampMoves, 10) << "lamps moved with the view";
    ASSERT_EQ(everyFrame.frames.size(), onChange.frames.size());
    for (std::size_t f = 0; f < everyFrame.frames.size(); ++f)
        ASSERT_EQ(everyFrame.frames[f], onChange.frames[f]) << "frame " << f << " drawn differently";
}

// Each lamp stands where the rays through the view's side edges meet its lane, within a
// ten-thousandth of a lane, over the fifth level's play with the frog hopping and the camera
// following, in a narrowed window, and with a train lane turned and stretched.
TEST(TrainWarningTest, ALampStandsWhereTheViewsEdgesMeetItsLane) {
    engine::testing::World world;
    picture::OpenStartScene(world);
    picture::OpenLevel(world, 4);
    picture::PressStart();
    ASSERT_NE(LanesSpawner::Instance.Get(), nullptr);
    // Just beyond the last playable cell.
    const float beyond = static_cast<float>(LanesSpawner::Instance->zMax) + 0.65f;
    int checked = 0, inside = 0;
    const auto check = [&](int frame) {
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        for (TrainSignalLook* look : engine::FindObjectsOfType<TrainSignalLook>()) {
            if (!look->isActiveAndEnabled() || !look->lamp || !look->lamp->activeSelf()) continue;
            const float z = look->lamp->transform().localPosition().z;
            const float edgeZ = look->side * beyond;
            const float expected = LampZByRays(*look, *camera, edgeZ);
            if (std::isnan(expected)) continue;
            ++checked;
            inside += expected != edgeZ ? 1 : 0;
            ASSERT_NEAR(z, expected, 1e-4f)
                << "frame " << frame << ", lamp on the lane at x " << look->transform().position().x;
        }
    };
    const engine::KeyCode hops[] = {engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow,
                                    engine::KeyCode::RightArrow, engine::KeyCode::UpArrow};
    for (int frame = 0; frame < 60 * 8; ++frame) {
        if (frame % 30 == 0) world.PressKey(hops[(frame / 30) % 5]);
        if (frame % 30 == 1) world.ReleaseKey(hops[(frame / 30) % 5]);
        if (frame == 60) engine::Screen::SetSize(700, 1920);
        if (frame == 200) engine::Screen::SetSize(1080, 1920);
        if (frame == 300) {
            // Train lanes turned a little and stretched, and the lamps' holders turned within them:
            // a lane no longer square with the world, nor its lamp with the stretch.
            for (auto* lane : engine::FindObjectsOfType<RiverBorderLaneManager>())
                if (lane->isTrain) {
                    lane->transform().SetLocalRotation(engine::Quaternion::Euler({0, 7, 0}));
                    lane->transform().SetLocalScale({1, 1.2f, 1.5f});
                }
            for (TrainSignalLook* look : engine::FindObjectsOfType<TrainSignalLook>())
                if (engine::Transform* slot = look->transform().parent())
                    slot->SetLocalRotation(engine::Quaternion::Euler({0, 20, 0}));
        }
        world.Frame();
        check(frame);
    }
    EXPECT_GT(checked, 200);
    EXPECT_GT(inside, 20) << "lamps drawn in from beyond the cells to the view's edge";
}
