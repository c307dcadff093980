// Objects, components and their life tokens live in reused blocks: a destroyed tree's memory must
// serve the next tree of its shape, each class's block must go back to its own size, and a new
// component must never see its block's last owner's values.
#include <gtest/gtest.h>

#include "engine/core/BlockPool.h"
#include "engine/core/Runtime.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Far bigger than a bare component, so a block handed back at the base class's size would land
// in another size class than the one it came from.
struct Bulky : Component {
    int payload[300];
    Bulky() {
        for (int& v : payload) v = 7;
    }
};

struct Small : Component {
    int value = 3;
};

GameObject* MakeTree() {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Bulky>();
    root->AddComponent<Small>();
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&root->transform(), false);
    child->AddComponent<Small>();
    return root;
}

}  // namespace

TEST(ObjectMemory, ADestroyedTreesBlocksServeTheNextTreeOfItsShapeWithFreshValues) {
    engine::testing::World world;
    for (int warm = 0; warm < 3; ++warm) {
        Destroy(MakeTree());
        world.Frame();
    }
    const BlockPool::Counts before = BlockPool::Stats();
    for (int round = 0; round < 50; ++round) {
        GameObject* root = MakeTree();
        Bulky* bulky = root->GetComponent<Bulky>();
        for (int v : bulky->payload) ASSERT_EQ(v, 7);
        EXPECT_EQ(root->GetComponent<Small>()->value, 3);
        // Dirty the blocks, so a reuse that kept them would show.
        for (int& v : bulky->payload) v = -1;
        root->GetComponent<Small>()->value = -1;
        Destroy(root);
        world.Frame();
    }
    EXPECT_EQ(BlockPool::Stats().made, before.made) << "every block came back to its own size class";
    EXPECT_GT(BlockPool::Stats().taken, before.taken + 50 * 5) << "objects, components and tokens are pooled";
}

TEST(ObjectMemory, AHandleOutlivesItsObjectsBlockBeingReused) {
    engine::testing::World world;
    GameObject* first = MakeTree();
    Ref<Small> held(first->GetComponent<Small>());
    Destroy(first);
    world.Frame();
    GameObject* second = MakeTree();  // may sit in the first tree's blocks
    EXPECT_FALSE(held) << "the old handle's token is its own, not the new object's";
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_TRUE(Ref<Small>(second->GetComponent<Small>()));
}
