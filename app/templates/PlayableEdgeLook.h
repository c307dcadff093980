#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// The lines across a lane at both ends of the level's playable cells, so a player sees where a
// log carries the frog off the playfield. Placed once the level's width is known.
class PlayableEdgeLook : public engine::Component {
public:
    engine::Ref<engine::GameObject> lines[2];  // at the lane's -z and +z edge

    void Start() override;
};
