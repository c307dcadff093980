#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

std::vector<Renderer*> Listed() { return Runtime::Current().Service<Registry<Renderer>>().Members(); }

}  // namespace

// Renderers are listed in the order they were made, whatever their class, and each knows its
// kind without a cast. One leaves the list when it is freed (not before: a destroyed or inactive
// one is the reader's to skip), and the others keep their order.
TEST(Registry, RenderersAreListedInTheOrderMadeUntilFreed) {
    engine::testing::World world;
    std::vector<Renderer*> made;
    for (int i = 0; i < 6; ++i) {
        GameObject* go = GameObject::Create("R" + std::to_string(i));
        if (i % 3 == 0) made.push_back(go->AddComponent<MeshRenderer>());
        if (i % 3 == 1) made.push_back(go->AddComponent<SpriteRenderer>());
        if (i % 3 == 2) made.push_back(go->AddComponent<ParticleSystemRenderer>());
    }
    EXPECT_EQ(Listed(), made);
    EXPECT_EQ(made[0]->kind(), Renderer::Kind::Mesh);
    EXPECT_EQ(made[1]->kind(), Renderer::Kind::Sprite);
    EXPECT_EQ(made[2]->kind(), Renderer::Kind::Particles);

    Destroy(&made[1]->gameObject());
    made[3]->gameObject().SetActive(false);
    EXPECT_EQ(Listed(), made);  // destroyed at the end of the frame, freed after it
    world.Frame();
    world.Frame();
    made.erase(made.begin() + 1);
    EXPECT_EQ(Listed(), made);

    GameObject* late = GameObject::Create("Late");
    made.push_back(late->AddComponent<MeshRenderer>());
    DestroyImmediate(&made[0]->gameObject());
    world.Frame();
    made.erase(made.begin());
    EXPECT_EQ(Listed(), made);
}

// A renderer made with no engine running (a plain value in a test) belongs to no list.
TEST(Registry, ARendererWithoutARuntimeIsListedNowhere) {
    MeshRenderer loose;
    EXPECT_EQ(loose.kind(), Renderer::Kind::Mesh);
    engine::testing::World world;
    EXPECT_TRUE(Listed().empty());
}
