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
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/foundation/AudioManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/LevelManager.h"
#include "src/hazards/Train.h"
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
