/*
 * Paints one frame of the running game into a surface in memory and checks that the pixels read
 * back have the colours the draw list promised. The test loads the start scene, lets the world run
 * for a while, builds the list and paints it. It then projects points of the world through the
 * camera, finds the topmost face at each in the list, and compares its colour with the surface.
 * Screen points count y upwards from the bottom while surface rows run downwards, and Pixel is
 * where the two are matched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <variant>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/frontend/DrawListBuilder.h"
#include "app/frontend/sdl/SdlPainter.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/RiverLaneManager.h"

using frontend::DrawList;

namespace {

// One frame of the game painted by the real painter into a surface through SDL's software
// renderer: no window, no display.
class SdlPainterTest : public ::testing::Test {
protected:
    // The game's own screen size, so the UI lies where it does in the window.
    static constexpr int Width = engine::Screen::DefaultWidth, Height = engine::Screen::DefaultHeight;

    // The software renderer draws into the surface's own memory, so pixels can be read from it
    // directly. If either creation fails, renderer stays null and the test is skipped; TearDown
    // still runs then, hence its null checks.
    void SetUp() override {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        engine::Screen::SetSize(Width, Height);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }

    // Flips y: a point at y 0.4 truncates to 0 and lies on the last row, Height - 1. Nothing is
    // clamped, so the point must lie on the screen.
    SDL_Color Pixel(float x, float y) const {
        const int px = static_cast<int>(x), py = Height - 1 - static_cast<int>(y);
        // The pitch is the length of a row in bytes and may exceed four times the width, so rows
        // are stepped in bytes.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch;
        Uint32 value;
        std::memcpy(&value, row + px * 4, 4);
        SDL_Color c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The topmost item of the list covering a screen point, when it is a world face.
    static const DrawList::Polygon* TopAt(const DrawList& list, float x, float y) {
        // Later items are painted over earlier ones, so the whole list is walked and the last hit
        // wins.
        const DrawList::Polygon* top = nullptr;
        for (const auto& item : list.items) {
            if (auto* q = std::get_if<DrawList::Quad>(&item)) {
                // A quad over the point hides the faces before it; a polygon later in the list can
                // still become the top again.
                if (x >= q->box.x && x <= q->box.x + q->box.width && y >= q->box.y && y <= q->box.y + q->box.height)
                    top = nullptr;
                continue;
            }
            auto* p = std::get_if<DrawList::Polygon>(&item);
            if (!p) continue;
            bool inside = true;
            float sign = 0;
            // The point is inside a convex polygon when it lies on the same side of every edge,
            // whichever way the corners run. For the square (0,0) (4,0) (4,4) (0,4), the point
            // (1,1) gives 4, 12, 12, 4: inside. The point (5,1) gives 4, then -4: outside.
            for (int i = 0; i < p->count && inside; ++i) {
                const auto& a = p->points[i];
                const auto& b = p->points[(i + 1) % p->count];
                const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
                // Nearly zero means the point is on the edge's line or the edge has no length,
                // which tells no side.
                if (std::fabs(cross) < 1e-3f) continue;
                if (sign == 0) sign = cross;
                inside = (cross > 0) == (sign > 0);
            }
            if (inside) top = p;
        }
        return top;
    }
    static bool Under(const engine::Transform* t, const engine::GameObject& root) {
        for (; t; t = t->parent())
            if (&t->gameObject() == &root) return true;
        return false;
    }
    // Colours from 0 to 1 are scaled to 0 to 255, so 0.5 becomes 128; each channel may be off by
    // 3.
    void ExpectPixelOf(const DrawList::Polygon& p, float x, float y) {
        const SDL_Color got = Pixel(x, y);
        const auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
        EXPECT_NEAR(got.r, channel(p.color.r), 3) << x << "," << y;
        EXPECT_NEAR(got.g, channel(p.color.g), 3) << x << "," << y;
        EXPECT_NEAR(got.b, channel(p.color.b), 3) << x << "," << y;
    }

    engine::testing::World world;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace

TEST_F(SdlPainterTest, TheFrogAndTheWaterShowInTheirColoursWhereTheyAreProjected) {
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    world.Seconds(1);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    DrawList list = frontend::DrawListBuilder::Build();
    frontend::SdlPainter painter(renderer);
    painter.Paint(list);
    // SDL may hold draw commands back in a batch; presenting carries them out, so pixels are read
    // only after this.
    SDL_RenderPresent(renderer);

    // The frog's back, a little above where it stands.
    engine::GameObject& frog = PlayerHop::Instance->gameObject();
    const engine::Vector3 onFrog = camera->WorldToScreenPoint(frog.transform().position() + engine::Vector3(0, 0.45f, 0));
    const DrawList::Polygon* top = TopAt(list, onFrog.x, onFrog.y);
    ASSERT_NE(top, nullptr);
    // Without this, any other object in front of the frog would pass the colour check with its own
    // colour.
    EXPECT_TRUE(Under(&top->renderer->transform(), frog));
    ExpectPixelOf(*top, onFrog.x, onFrog.y);
    // Checks the colour without the list, which would agree with the pixel even if it held a wrong
    // one.
    EXPECT_GT(Pixel(onFrog.x, onFrog.y).g, Pixel(onFrog.x, onFrog.y).r) << "a green frog";

    // Somewhere along the first water lane where no platform floats.
    RiverLaneManager* water = nullptr;
    for (auto* w : engine::FindObjectsOfType<RiverLaneManager>())
        if (!water || w->transform().position().x < water->transform().position().x) water = w;
    ASSERT_NE(water, nullptr);
    bool checked = false;
    for (float z = -3; z <= 3 && !checked; z += 0.25f) {
        const engine::Vector3 at = camera->WorldToScreenPoint({water->transform().position().x, -0.3f, z});
        // Pixel must not be asked for a point outside the surface.
        if (at.x < 1 || at.x > Width - 1 || at.y < 1 || at.y > Height - 1) continue;
        const DrawList::Polygon* face = TopAt(list, at.x, at.y);
        if (!face || face->renderer->transform().parent() == nullptr ||
            face->renderer->transform().parent()->gameObject().name() != "Visuals")
            continue;
        ExpectPixelOf(*face, at.x, at.y);
        const SDL_Color c = Pixel(at.x, at.y);
        EXPECT_GT(c.b, c.r) << "blue water";
        checked = true;
    }
    // Without this the test would pass when every one of the points was skipped.
    EXPECT_TRUE(checked) << "a stretch of open water was on screen";
}
