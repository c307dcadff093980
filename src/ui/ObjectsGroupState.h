#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Async.h"

// Switches a group of objects on or off, with optional delays before and between them.
class ObjectsGroupState : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    bool startEnabled = false;
    bool hasDelayEnable = false;
    float delayEnable = 0;
    bool hasDelayDisable = false;
    float delayDisable = 0;
    bool hasDelayBetweenObjects = false;
    float delayBetweenObjects = 0;
    engine::Event<> OnStateChangeStarted;
    engine::Event<bool> OnStateChangeFinished;

    // Returns at once when delays are set; a second call runs beside the first.
    void ChangeObjectsState(bool newState);

protected:
    void Awake() override;

private:
    static engine::Async<void> Run(engine::Ref<ObjectsGroupState> self, bool newState);
};
