#pragma once
#include <string>

#include "engine/core/Runtime.h"

namespace Brio::SceneManagement {

// Loads a scene by plain name when it starts, bypassing SceneAppManager.
class AutoLoadScene : public engine::Component {
public:
    std::string sceneName;
    void Start() override;
};

}  // namespace Brio::SceneManagement
