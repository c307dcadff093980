// A destroyed tree's memory may serve the next tree: a handle to the old one must stay dead.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Small : Component {
    int value = 3;
};

GameObject* MakeTree() {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Small>();
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&root->transform(), false);
    child->AddComponent<Small>();
    return root;
}

}  // namespace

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
