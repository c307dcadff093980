/*
 * Checks two small helpers: one clears an animator's triggers without touching its other
 * parameters, the other compares the size of a sprite's atlas with the sprite's own.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "src/foundation/AnimatorExtensions.h"
#include "src/foundation/ShaderExtensions.h"

using namespace engine;

TEST(AnimatorExtensionsTest, ResetTriggersLeavesOtherParametersAlone) {
    engine::testing::World world;
    auto* anim = GameObject::Create("Door")->AddComponent<Animator>();
    anim->SetTrigger("Open");
    anim->SetTrigger("Close");
    anim->SetBool("Locked", true);
    AnimatorExtensions::ResetTriggers(*anim);
    // Triggers are read back through GetBool, so a pending one shows as true.
    EXPECT_FALSE(anim->GetBool("Open"));
    EXPECT_FALSE(anim->GetBool("Close"));
    EXPECT_TRUE(anim->GetBool("Locked"));
    AnimatorExtensions::ResetAndSetTrigger(*anim, "Close");
    EXPECT_FALSE(anim->GetBool("Open"));
    EXPECT_TRUE(anim->GetBool("Close"));
}

TEST(ShaderExtensionsTest, AtlasToSpriteRatioUsesTheLargerSides) {
    engine::testing::World world;
    auto* r = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    Sprite sprite("icon", {1024, 512}, {128, 256});
    r->sprite = &sprite;
    // The larger sides are 1024 and 256, giving 4; comparing widths would give 8, heights 2.
    EXPECT_FLOAT_EQ(ShaderExtensions::AtlasToSpriteRatio(*r), 4);
    Sprite empty("empty", {1024, 512}, {0, 0});
    r->sprite = &empty;
    LogCapture log;
    EXPECT_EQ(ShaderExtensions::AtlasToSpriteRatio(*r), 0);
    r->sprite = nullptr;
    EXPECT_EQ(ShaderExtensions::AtlasToSpriteRatio(*r), 0);
    // The zero-sized sprite and the missing one each log one error and yield 0.
    EXPECT_EQ(log.CountType(LogType::Error), 2);
}
