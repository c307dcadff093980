/*
 * Checks that the prototype found under a name comes from the builder registered last, not from
 * one kept from an earlier registration.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Template.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Captures the name by value, because the builder may run after the caller's temporary string is
// gone.
Template::Builder Named(const std::string& name) {
    return [name] { return GameObject::Create(name); };
}

}  // namespace

TEST(TemplateReregister, APrototypeFollowsItsTemplateWhenTheNameIsRegisteredAgain) {
    engine::testing::World world;
    Templates::Register("Review Lane", Named("first"));
    // Asking for the prototype here makes the first one exist before the name is registered again,
    // so a stale one could show up below.
    EXPECT_EQ(Templates::Get("Review Lane").Prototype()->name(), "first");
    Templates::Register("Review Lane", Named("second"));
    EXPECT_EQ(Templates::Get("Review Lane").Prototype()->name(), "second");
    // After a clear, a new template may live where an old one did.
    Templates::Clear();
    Templates::Register("Review Other", Named("other"));
    EXPECT_EQ(Templates::Get("Review Other").Prototype()->name(), "other");
    Templates::Clear();
}
