/*
 * Surfaces a shark at random free cells of its lane, bites while the frog is in reach, and dives
 * again. Setup stores the cells and starts IE_SharkSinkLoop, which switches the bite and sight
 * triggers around each surfacing. The bite trigger's enter and exit events drive playerInRange,
 * and entering starts IE_Bite, which replays the bite until the flag clears. Damage is dealt in
 * BiteEvent, so the animation's hit moment decides and not the contact itself. A running bite or a
 * watching SharkLookAt holds off the dive through Watching.
 */
#include "src/hazards/Shark.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/foundation/AudioManager.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/hazards/SharkLookAt.h"
#include "src/playfield/PhysicsLayers.h"

namespace {
constexpr int SharkDamage = 7;
}  // namespace

void Shark::Awake() { BindMethod("BiteEvent", &Shark::BiteEvent); }

void Shark::Setup(const std::set<int>& hashPositions) {
    positionsList.assign(hashPositions.begin(), hashPositions.end());
    if (LivesManager* lives = LivesManager::Instance.Get()) lives->OnRespawn.Subscribe(this, &Shark::PlayerLeftDanger);
    if (PlayerHop* frog = PlayerHop::Instance.Get()) frog->OnTrampoline.Subscribe(this, &Shark::PlayerLeftDanger);
    // A lane without a free cell has nowhere to surface: the shark stays down.
    if (positionsList.empty()) {
        engine::Log::Warning("Shark '" + name() + "': its lane has no free cell, it stays hidden");
        return;
    }
    StartCoroutine(IE_SharkSinkLoop());
}

void Shark::PlayerLeftDanger() { playerInRange = false; }

void Shark::Trigger(const char* triggerName) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(triggerName);
}

void Shark::PickCell() {
    // The index needs a non-empty list; Setup returns before starting the loop when there is none.
    const int cell =
        positionsList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(positionsList.size())))];
    const engine::Vector3 local = transform().localPosition();
    // The cell number is used directly as local z, so cell 4 puts the shark at z 4; the height is
    // kept and x returns to the lane's centre line.
    transform().SetLocalPosition({0, local.y, static_cast<float>(cell)});
}

void Shark::SetTriggers(bool on) {
    if (SharkLookAt* look = sharkLookAt.Get())
        if (engine::Collider* sight = look->collider.Get()) sight->SetEnabled(on);
    if (engine::Collider* bite = collider.Get()) bite->SetEnabled(on);
}

bool Shark::Watching() const {
    const SharkLookAt* look = sharkLookAt.Get();
    return isBiting || (look && look->isLooking);
}

engine::Routine Shark::IE_SharkSinkLoop() {
    PickCell();
    co_yield engine::Seconds(engine::Random::Range(1.0f, 3.0f));
    Trigger("In");
    co_yield engine::Seconds(1);
    SetTriggers(true);
    co_yield engine::Seconds(engine::Random::Range(10.0f, 15.0f));
    for (;;) {
        // Watching is sampled only here, between long waits: a shark still busy at one check stays
        // up another ten to fifteen seconds before it is asked again.
        while (Watching()) {
            co_yield engine::NextFrame();
            co_yield engine::Seconds(engine::Random::Range(10.0f, 15.0f));
        }
        // Dive: the bite trigger first, so no contact outlives the surface.
        if (engine::Collider* bite = collider.Get()) bite->SetEnabled(false);
        PlayerLeftDanger();
        Trigger("Out");
        if (SharkLookAt* look = sharkLookAt.Get())
            if (engine::Collider* sight = look->collider.Get()) sight->SetEnabled(false);
        co_yield engine::Seconds(3);
        // The move comes three seconds after "Out" and before the next "In", so the jump to
        // another cell falls between the two animations.
        PickCell();
        co_yield engine::Seconds(engine::Random::Range(2.0f, 6.0f));
        Trigger("In");
        co_yield engine::Seconds(1);
        SetTriggers(true);
        co_yield engine::NextFrame();
        co_yield engine::Seconds(engine::Random::Range(10.0f, 15.0f));
    }
}

engine::Routine Shark::IE_Bite() {
    isBiting = true;
    // One bite is started even if the frog leaves at once. With a delay of 1, a frog inside from 0
    // to 1.5 seconds sets off bites at 0 and 1, and the loop ends at 2.
    do {
        Trigger("bite");
        co_yield engine::Seconds(biteDelay);
    } while (playerInRange);
    isBiting = false;
}

void Shark::BiteEvent() {
    // A frog that got out between the start of the bite and its hit is spared, sound included.
    if (!playerInRange) return;
    AudioManager::PlayFXIfPresent(SoundEffect::SharkBite);
    if (LivesManager* lives = LivesManager::Instance.Get()) StartCoroutine(lives->DoDamage(SharkDamage));
}

void Shark::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& go = other.gameObject();
    if (go.layer() != PhysicsLayers::FrogLayer || go.tag() == "crocParent") return;
    engine::Log::Info("ENTERED DANGER");
    playerInRange = true;
    // A frog that returns during the delay is picked up by the running loop; a second one would
    // double the bite triggers.
    if (!isBiting) StartCoroutine(IE_Bite());
}

void Shark::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().layer() != PhysicsLayers::FrogLayer) return;
    engine::Log::Info("LEFT DANGER");
    playerInRange = false;
}
