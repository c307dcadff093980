/*
 * Runs the app in a simulated world and checks HUD details in the draw list built from it, with no
 * rendered image. The fixture opens the start scene, and each test then triggers a change,
 * advances the world and builds a fresh list, since a list holds only the moment it was built.
 * Helpers pick labels out by colour or by position. The coin test compares lists from before,
 * during and after a flight, so its baseline must be taken before the coin is launched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "app/templates/Looks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/player/PlayerHop.h"
#include "src/screens/CoinManager.h"
#include "src/screens/SettingsManager.h"
#include "tests/app/PictureFixture.h"

using frontend::DrawList;

namespace {

// Alpha is left out, so a label still matches while it is partly transparent. A channel differing
// by 0.005 matches, one differing by 0.02 does not.
bool SameColor(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

// Returns copies in draw order, so the result stays valid after a temporary list is gone.
std::vector<DrawList::Label> LabelsIn(const DrawList& list, engine::Color color) {
    std::vector<DrawList::Label> out;
    for (const auto& item : list.items)
        if (auto* l = std::get_if<DrawList::Label>(&item); l && SameColor(l->color, color)) out.push_back(*l);
    return out;
}

int Quads(const DrawList& list) {
    int n = 0;
    for (const auto& item : list.items) n += std::holds_alternative<DrawList::Quad>(item);
    return n;
}

// The texts drawn inside a button's rectangle.
std::vector<std::string> CaptionOf(const DrawList& list, const engine::Button& button) {
    engine::Vector3 c[4];
    button.gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    std::vector<std::string> out;
    for (const auto& item : list.items)
        if (auto* l = std::get_if<DrawList::Label>(&item)) {
            // The label's centre decides, so text that overhangs the button's edge still counts as
            // its caption. Corners 0 and 2 serve as the minimum and maximum of the rectangle.
            const float x = l->box.x + l->box.width / 2, y = l->box.y + l->box.height / 2;
            if (x >= c[0].x && x <= c[2].x && y >= c[0].y && y <= c[2].y) out.push_back(l->text);
        }
    return out;
}

class HudLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture::OpenStartScene(world);
        world.Seconds(1);
    }
    // Gives the button of the first manager whose isMenu flag matches, or null when the loaded
    // scene has none, so tests assert on it before dereferencing.
    static engine::Button* SettingsButton(bool menu) {
        for (SettingsManager* s : engine::FindObjectsOfType<SettingsManager>())
            if (s->isMenu == menu) return s->settingsButton.Get();
        return nullptr;
    }
    engine::testing::World world;
};

}  // namespace

// A coin flying to the counter looks like the world's coin, a disc in the coin's colour with its
// darker middle, not a plain square; it travels up to the counter and is gone after it arrives.
TEST_F(HudLooksTest, ACoinFliesToTheCounterInTheCoinsLook) {
    const engine::Color face = Looks::Material("Coin")->color();
    const engine::Color inner = Looks::Material("CoinInner")->color();
    const DrawList before = frontend::DrawListBuilder::Build();
    const std::size_t faces = LabelsIn(before, face).size(), inners = LabelsIn(before, inner).size();

    CoinManager::Instance->CoinParticle(PlayerHop::Instance->transform().position());
    world.Frame();
    const DrawList start = frontend::DrawListBuilder::Build();
    // Counts are relative to the baseline: with one face at the counter beforehand, two are
    // expected now and one again after landing.
    ASSERT_EQ(LabelsIn(start, face).size(), faces + 1) << "the flying coin's face";
    ASSERT_EQ(LabelsIn(start, inner).size(), inners + 1) << "its middle";
    EXPECT_EQ(Quads(start), Quads(before)) << "no rectangle flies";
    auto flying = [&](const DrawList& list) {
        // The flight is the coin face not standing where the counter's own coin does.
        const auto still = LabelsIn(before, face);
        // Positions are compared exactly, which works only while the counter's own coin stays put
        // between lists.
        for (const auto& l : LabelsIn(list, face)) {
            bool counter = false;
            for (const auto& s : still) counter = counter || (s.box.x == l.box.x && s.box.y == l.box.y);
            if (!counter) return l;
        }
        // An empty label means that no coin is in flight; the text check on the first result
        // catches this.
        return DrawList::Label{};
    };
    const DrawList::Label first = flying(start);
    EXPECT_FALSE(first.text.empty());
    EXPECT_GT(first.fontSize, 0);

    world.Seconds(0.25f);
    const DrawList::Label midway = flying(frontend::DrawListBuilder::Build());
    EXPECT_GT(midway.box.y, first.box.y) << "on its way up to the counter";
    world.Seconds(1);
    const DrawList after = frontend::DrawListBuilder::Build();
    EXPECT_EQ(LabelsIn(after, face).size(), faces);
    EXPECT_EQ(LabelsIn(after, inner).size(), inners);
}

// The game's button pauses and shows pause; the home screen's opens settings and shows a gear.
TEST_F(HudLooksTest, TheHomeSettingsButtonIsDrawnAsSettingsAndTheGamesAsPause) {
    ASSERT_NE(SettingsButton(false), nullptr);
    // Comparing the whole vector also fails if a second label is centred inside the button.
    EXPECT_EQ(CaptionOf(frontend::DrawListBuilder::Build(), *SettingsButton(false)), std::vector<std::string>{"||"});
    engine::SceneManager::LoadScene(SceneNames::Home);
    world.Frames(3);
    ASSERT_NE(SettingsButton(true), nullptr);
    EXPECT_EQ(CaptionOf(frontend::DrawListBuilder::Build(), *SettingsButton(true)), std::vector<std::string>{"\u2699"});
}
