#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "app/templates/GroundLaneLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "tests/app/PictureFixture.h"

using engine::GameObject;
using frontend::DrawList;

namespace {

Brio::GameModes::LevelsSystem& Levels() { return *Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem; }

const GameObject* UnderAny(const engine::Transform* t, const std::map<const GameObject*, int>& roots) {
    for (; t; t = t->parent())
        if (roots.count(&t->gameObject())) return &t->gameObject();
    return nullptr;
}

// The lane objects of the loaded level by lane, decorative lanes included.
std::map<const GameObject*, int> LaneRoots() {
    std::map<const GameObject*, int> roots;
    for (auto* g : engine::FindObjectsOfType<RiverBorderLaneManager>())
        roots[&g->gameObject()] = engine::Mathf::RoundToInt(g->transform().position().x);
    for (auto* w : engine::FindObjectsOfType<RiverLaneManager>())
        roots[&w->gameObject()] = engine::Mathf::RoundToInt(w->transform().position().x);
    return roots;
}

// The y range a convex polygon covers on the vertical line at screen x, if it meets it.
bool SpanAt(const DrawList::Polygon& p, float x, float& y0, float& y1) {
    y0 = 1e9f, y1 = -1e9f;
    for (int i = 0; i < p.count; ++i) {
        const engine::Vector2 a = p.points[i], b = p.points[(i + 1) % p.count];
        if ((a.x - x) * (b.x - x) > 0 || (a.x == b.x && a.x != x)) continue;
        const float t = a.x == b.x ? 0 : (x - a.x) / (b.x - a.x);
        const float ya = a.y + t * (b.y - a.y), yb = a.x == b.x ? b.y : ya;
        y0 = std::min({y0, ya, yb}), y1 = std::max({y1, ya, yb});
    }
    return y1 >= y0;
}

// What the world shows of each lane, as a painter would leave it: for a few screen columns, the
// lowest row at which a lane's faces are the topmost world face. The rack rides on the camera and
// is left out, so what it covers still counts as the lane's. `bare` gets the lowest row from
// `bareFrom` up to `bareTo` where a column shows no world at all, only the sky behind it.
std::map<int, float> LowestShownRowByLane(const DrawList& list, const GameObject& rack, float bareFrom, float bareTo,
                                          float& bare) {
    const auto roots = LaneRoots();
    std::map<int, float> lowest;
    const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    constexpr float Row = 4;
    for (float column : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        const float x = column * w;
        std::vector<int> owner(static_cast<std::size_t>(h / Row) + 1, -1000);  // -1000 none, -999 not a lane
        for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
            const auto* p = std::get_if<DrawList::Polygon>(&*it);
            if (!p) continue;
            const engine::Transform* t = &p->renderer->transform();
            bool onRack = false;
            for (const engine::Transform* u = t; u; u = u->parent()) onRack = onRack || &u->gameObject() == &rack;
            if (onRack) continue;
            float y0, y1;
            if (!SpanAt(*p, x, y0, y1)) continue;
            const GameObject* lane = UnderAny(t, roots);
            const int who = lane ? roots.at(lane) : -999;
            for (int r = std::max(0, static_cast<int>(y0 / Row) + 1); r <= std::min<int>(owner.size() - 1, y1 / Row);
                 ++r)
                if (owner[static_cast<std::size_t>(r)] == -1000) owner[static_cast<std::size_t>(r)] = who;
        }
        for (std::size_t r = 0; r < owner.size(); ++r) {
            if (owner[r] == -1000 && r * Row >= bareFrom && r * Row <= bareTo) bare = std::min(bare, r * Row);
            if (owner[r] <= -999) continue;
            auto [at, fresh] = lowest.emplace(owner[r], r * Row);
            if (!fresh) at->second = std::min(at->second, r * Row);
        }
    }
    return lowest;
}

// The top of what stands at the bottom of the view: the rack's frame and the power-up buttons.
float BottomFurnitureTop(const DrawList& list, const GameObject& rack) {
    float top = 0;
    for (const auto& item : list.items)
        if (auto* p = std::get_if<DrawList::Polygon>(&item))
            for (const engine::Transform* u = &p->renderer->transform(); u; u = u->parent())
                if (&u->gameObject() == &rack)
                    for (int i = 0; i < p->count; ++i) top = std::max(top, p->points[i].y);
    for (auto* rect : engine::FindObjectsOfType<engine::RectTransform>()) {
        const std::string& name = rect->gameObject().name();
        if (name != "PowerUp_ExtraSlot" && name != "PowerUp_Magnet") continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        for (const auto& c : corners) top = std::max(top, c.y);
    }
    return top;
}

GameObject& RackOnTheCamera() {
    for (engine::Transform* child : engine::Camera::main()->transform().Children())
        if (child->gameObject().name() == "RackAnchor") return child->gameObject();
    throw std::runtime_error("no rack on the camera");
}

}  // namespace

// On every shipped level, with the frog on each of its lanes (the last included), the play view
// shows the frog's lane and the two lanes behind it wholly above the rack and the power-up
// buttons, so the way back is never hidden under them; and between the rack and the HUD at the
// top it shows ground everywhere, no sky under the first lanes or over the last ones.
TEST(ViewFramingTest, TheFrogsLaneAndTwoBehindItAreDrawnAboveTheRackAtEveryLane) {
    engine::testing::World world;
    picture::OpenStartScene(world);
    const int levels = static_cast<int>(Levels().Container()->gameLevels.size());
    ASSERT_GE(levels, 5);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        if (level > 0) {
            Levels().SetCurrentLevelIndex(level);
            Levels().Reload();
            world.Frames(3);
        }
        world.Seconds(1);
        picture::PressStart();
        world.Seconds(2);
        // The ground beyond the border lanes wears the level's terrain skin, like the lanes.
        const auto beyond = engine::FindObjectsOfType<GroundBeyond>();
        EXPECT_EQ(beyond.size(), 2u);
        for (const GroundBeyond* g : beyond) EXPECT_EQ(g->look->sharedMaterials(), g->lane->sharedMaterials());
        GameObject& rack = RackOnTheCamera();
        const float furniture = BottomFurnitureTop(frontend::DrawListBuilder::Build(), rack);
        ASSERT_GT(furniture, 0);
        const int last =
            static_cast<int>(LanesSpawner::Instance->levelRiverLanesSetConfig->riverLanesConfigArray.size()) - 1;
        // Nothing may end the walk: the frog is set on each lane, not hopped there.
        LivesManager::Instance->isStared = true;
        for (int lane = 0; lane <= last; ++lane) {
            SCOPED_TRACE("frog on lane " + std::to_string(lane) + " of " + std::to_string(last));
            PlayerHop::Instance->transform().SetPosition({static_cast<float>(lane), PlayerHop::RestHeight, 0});
            world.Seconds(2);  // the camera settles
            const DrawList list = frontend::DrawListBuilder::Build();
            float bare = 1e9f;
            const auto lowest = LowestShownRowByLane(list, rack, furniture, 0.85f * list.screenHeight, bare);
            EXPECT_EQ(bare, 1e9f) << "sky shows at row " << bare;
            for (int back = 0; back <= 2; ++back) {
                auto shown = lowest.find(lane - back);
                ASSERT_NE(shown, lowest.end()) << "lane " << lane - back << " is not drawn";
                EXPECT_GT(shown->second, furniture) << "lane " << lane - back << " reaches under the rack";
            }
        }
    }
}
