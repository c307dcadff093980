/*
 * Drives the train forward every frame from Start on and handles what its trigger meets: the frog
 * takes damage, collectibles are destroyed.
 */
#include "src/hazards/Train.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/hazards/CollectibleLayers.h"
#include "src/player/LivesManager.h"

namespace {
constexpr int TrainDamage = 5;
}

void Train::Start() { StartCoroutine(IE_Moving()); }

engine::Routine Train::IE_Moving() {
    for (;;) {
        // Scaling by the frame time makes the speed units per second: 10 at a 0.02 second frame
        // moves 0.2. The speed is read anew each frame, so SetTrainSpeed also works on a moving
        // train.
        transform().Translate(transform().forward() * (trainSpeed * engine::Time::DeltaTime()));
        co_yield engine::NextFrame();
    }
}

void Train::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (go.layer() == PhysicsLayers::FrogLayer) {
        // One hit per run: the trigger stays off afterwards.
        if (engine::Collider* c = trainCollider.Get()) c->SetEnabled(false);
        if (LivesManager* lives = LivesManager::Instance.Get()) StartCoroutine(lives->DoDamage(TrainDamage));
        engine::Log::Info("ELEPHANT");
    }
    if (IsCollectibleLayer(go.layer())) engine::Destroy(&go);
}
