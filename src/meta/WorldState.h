/*
 * Names the two states of a world, with fixed values.
 */
#pragma once

namespace Brio::MetaWorld {

enum class WorldState { Player = 0, Attack = 1 };

}  // namespace Brio::MetaWorld
