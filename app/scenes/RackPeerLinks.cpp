/*
 * Forwards the rack's camera, frog and lives hooks to the objects that do the work. Each call
 * looks its target up afresh and no link stores a pointer, so a link may be added before its
 * target exists and simply starts working once it does. While the target is absent, commands do
 * nothing and queries answer false or null. The links hold no state, so whatever they report is
 * the target's current value.
 */
#include "app/scenes/RackPeerLinks.h"

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/CameraManager.h"
#include "src/screens/HeartCounter.h"

// Without a camera the routine finishes at once, so a caller awaiting it carries on; with one, it
// finishes only after the camera's own routine has.
engine::Routine RackCameraLink::ZoomFOV() {
    CameraManager* camera = CameraManager::Instance.Get();
    if (!camera) co_return;
    co_await camera->ZoomFOV();
}

void RackFrogLink::SetBlockMove(bool value) {
    if (PlayerHop* hop = PlayerHop::Instance.Get()) hop->blockMove = value;
}
// Null means either no frog or a frog whose collider reference is empty, so callers must check the
// result.
engine::Collider* RackFrogLink::PlayerCollider() {
    PlayerHop* hop = PlayerHop::Instance.Get();
    return hop ? hop->playerCollider.Get() : nullptr;
}
void RackFrogLink::RaiseOnTrampoline() {
    if (PlayerHop* hop = PlayerHop::Instance.Get()) hop->OnTrampoline.Raise();
}
engine::Animator* RackFrogLink::FrogAnimator() {
    PlayerHop* hop = PlayerHop::Instance.Get();
    return hop ? hop->frogAnimator.Get() : nullptr;
}

engine::Routine RackLivesLink::GameOver(int code) {
    LivesManager* lives = LivesManager::Instance.Get();
    if (!lives) co_return;
    co_await lives->GameOver(code);
}
void RackLivesLink::SetDebugLifeLose(const std::string& text) {
    if (LivesManager* lives = LivesManager::Instance.Get())
        if (engine::Text* t = lives->debugLifeLose.Get()) t->text = text;
}
// With no lives manager both Won and Lost answer false, which reads as a level still undecided.
bool RackLivesLink::Won() const {
    LivesManager* lives = LivesManager::Instance.Get();
    return lives && lives->won;
}
void RackLivesLink::SetWon(bool value) {
    if (LivesManager* lives = LivesManager::Instance.Get()) lives->won = value;
}
bool RackLivesLink::Lost() const {
    LivesManager* lives = LivesManager::Instance.Get();
    return lives && lives->lost;
}
void RackLivesLink::CollectStar() {
    if (LivesManager* lives = LivesManager::Instance.Get()) lives->CollectStar();
}
// The one hook here answered by a type search, not an Instance, because the effect belongs to the
// heart counter.
void RackLivesLink::HeartParticle(engine::Vector3 worldPosition) {
    if (HeartCounter* counter = engine::FindObjectOfType<HeartCounter>()) counter->HeartParticle(worldPosition);
}
const engine::Template* RackLivesLink::CoinCollectableTemplate() const {
    LivesManager* lives = LivesManager::Instance.Get();
    return lives ? lives->CoinCollectableTemplate() : nullptr;
}
const engine::Template* RackLivesLink::StarCollectableTemplate() const {
    LivesManager* lives = LivesManager::Instance.Get();
    return lives ? lives->StarCollectableTemplate() : nullptr;
}
const engine::Template* RackLivesLink::LifeCollectableTemplate() const {
    LivesManager* lives = LivesManager::Instance.Get();
    return lives ? lives->LifeCollectableTemplate() : nullptr;
}

// The choice is made at compile time: once PlayerHop derives from RackFrog, for instance, no
// RackFrogLink is added. This is not a template, so the skipped branches must still compile.
void AddRackPeerLinks(engine::GameObject& host) {
    if constexpr (!std::is_base_of_v<RackCamera, CameraManager>) host.AddComponent<RackCameraLink>();
    if constexpr (!std::is_base_of_v<RackFrog, PlayerHop>) host.AddComponent<RackFrogLink>();
    if constexpr (!std::is_base_of_v<RackLives, LivesManager>) host.AddComponent<RackLivesLink>();
}
