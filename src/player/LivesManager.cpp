/*
 * Carries a hit on the frog through to a lost life, and from there to a respawn or the end of the
 * level. DoDamage hands over to LoseLife, which starts RespawnPlayer while lives remain and
 * GameOver at zero; Revive brings a lost level back. These steps share the flags losing, won, lost
 * and isStared, which decide whether a new hit or loss still counts. A routine can outlive this
 * component, so it holds a Ref to it and tests that after a wait before touching members.
 */
#include "src/player/LivesManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tweening/Tweens.h"
#include "engine/ui/Text.h"
#include "src/foundation/AudioManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/FrogDeathLook.h"
#include "src/player/PlayerHop.h"
#include "src/player/StarPower.h"
#include "src/playfield/CameraManager.h"
#include "src/ui/HapticsSettings.h"

using engine::Vector3;

namespace {

PlayerHop* Hop() { return PlayerHop::Instance.Get(); }

}  // namespace

void LivesManager::Awake() {
    SceneSingleton<LivesManager>::Awake();
    RegisterCurrent(*this);
    // Invoke finds a method by its name, so these strings must match the ones passed to Invoke
    // below.
    BindMethod("DelayedLivesWarning", &LivesManager::DelayedLivesWarning);
    BindMethod("DelayedEnablePlayerCollider", &LivesManager::DelayedEnablePlayerCollider);
    // Copied at wake, not at start: the first lanes are filled while the level manager is being
    // created and already ask for these templates.
    if (livesConfig) {
        _lifeColletableTemplate = livesConfig->lifeColletableTemplate.Find();
        _coinCollectableTemplate = livesConfig->coinCollectibleTemplate.Find();
        _starCollectableTemplate = livesConfig->starCollectibleTemplate.Find();
        _timerCollectableTemplate = livesConfig->timerCollectibleTemplate.Find();
    }
}

void LivesManager::Start() {
    // Without a config the count stays at 0, and since LoseLife never goes below 0, the first hit
    // that counts leads to GameOver.
    if (livesConfig)
        currentLives = livesConfig->maxLives;
    else
        engine::Log::Error("LivesManager on '" + gameObject().name() + "' has no livesConfig; the frog has no lives");
    ShowLives();
    isStared = false;
    OnCheckForDamageZone.Subscribe(this, &LivesManager::CheckForDamageZone);
    OnClearDamageZone.Subscribe(this, &LivesManager::ClearDamageZone);
    won = lost = losing = false;
    // Where the frog stands at the start is the first respawn point, until SetRespawnPos moves it.
    // The yaw of 90 is the one PlayerHop uses for a hop up the lanes.
    if (PlayerHop* hop = Hop()) respawnPos = hop->transform().position();
    respawnRot = Vector3(0, 90, 0);
}

void LivesManager::SetSpawnChances(float coinSpawnChance, float starSpawnChance, float livesSpawnChance) {
    _coinSpawnChance = coinSpawnChance;
    _starSpawnChance = starSpawnChance;
    _livesSpawnChance = livesSpawnChance;
}

void LivesManager::CheckForDamageZone(Vector3 position) {
    // Looks two units straight down from the landing point; if nothing there is on a damage layer,
    // the landing costs nothing. Star power is not asked about here, because LoseLife sorts that
    // out.
    if (!engine::Physics::Raycast(position, Vector3(0, -1, 0), 2, damageLayer)) return;
    engine::Log::Info("DAMAGE");
    StartCoroutine(DoDamage(1));
}

engine::Routine LivesManager::DoDamage(int debugNumber) {
    engine::Ref<LivesManager> self(this);
    // A hit that will cost a life shows at once; the life itself goes after the short wait below.
    if (!isStared && !losing) ShowFrogDead(true);
    // From here the frog takes no contacts and PlayerHop ignores input. LoseLife undoes both at
    // once under star power; otherwise they last until DelayedEnablePlayerCollider runs after a
    // respawn or a revive.
    SetPlayerCollider(false);
    if (PlayerHop* hop = Hop()) hop->isRespawning = true;
    co_await engine::Seconds(0.01);
    if (!self) co_return;
    LoseLife(debugNumber);
}

void LivesManager::LoseLife(int debugNumber) {
    // The star may have been collected during the short wait in DoDamage, so the dead look, the
    // collider and the input block are all taken back here, and no life is lost.
    if (isStared) {
        ShowFrogDead(false);
        SetPlayerCollider(true);
        if (PlayerHop* hop = Hop()) hop->isRespawning = false;
        return;
    }
    if (losing) return;
    if (warningHaptic) warningHaptic->PlayHaptic();
    AudioManager::PlayFXIfPresent(SoundEffect::LifeLost);
    if (engine::Text* text = debugLifeLose.Get()) text->text = std::to_string(debugNumber);
    if (engine::Animator* counter = heartCounterAnimator.Get()) counter->SetTrigger("LoseLife");
    currentLives = std::max(currentLives - 1, 0);
    ShowLives();
    // Fires on the step from 2 to 1 only, not at 0, where the game over takes over. The counter's
    // "Warning" stays on until AddLife brings the count above 1.
    if (currentLives == 1) {
        if (engine::Animator* counter = heartCounterAnimator.Get()) counter->SetBool("Warning", true);
        if (warningHaptic) warningHaptic->PlayHaptic();
        const engine::GameObject* rack = rackWarning.Get();
        // A visible rack warning suppresses just the two warning objects; the counter animation
        // and the haptic have already played. DelayedLivesWarning hides the objects after 2
        // seconds.
        if (!rack || !rack->activeInHierarchy()) {
            if (livesWarning) livesWarning->SetActive(true);
            if (flashWarning) flashWarning->SetActive(true);
            Invoke("DelayedLivesWarning", 2);
        }
    }
    if (currentLives != 0)
        StartCoroutine(RespawnPlayer(true));
    else
        StartCoroutine(GameOver(0));
}

engine::Routine LivesManager::RespawnPlayer(bool unparent) {
    engine::Ref<LivesManager> self(this);
    OnRespawn.Raise();
    if (PlayerHop* hop = Hop()) {
        // Let go of the platform first, or it would carry the dying frog along with it.
        if (unparent) hop->transform().SetParent(nullptr, true);
        hop->turtlePlatform = nullptr;
    }
    FrogTrigger("Die");
    // With the default times the poof comes after 1 s, the move to the respawn point at 1.5 s, and
    // the collider and input return at 2 s.
    co_await engine::Seconds(animationTime);
    if (!self) co_return;
    SpawnDeathPoof();
    co_await engine::Seconds(respawnDelay);
    if (!self) co_return;
    if (engine::Animator* animator = FrogAnimator()) animator->CrossFade("Spawn", 0);
    ShowFrogDead(false);
    if (CameraManager* camera = CameraManager::Instance.Get()) camera->RespawnCameraAdjust(respawnPos);
    if (PlayerHop* hop = Hop()) {
        hop->transform().SetPosition(respawnPos);
        // A turn still running on the model would overwrite the rotation set next.
        engine::Tweens::Kill(hop->Model());
        hop->Model().SetLocalEulerAngles(respawnRot);
    }
    AudioManager::PlayFXIfPresent(SoundEffect::Respawn);
    Invoke("DelayedEnablePlayerCollider", 0.5f);
}

engine::Routine LivesManager::GameOver(int debug) {
    // One game over at a time: a second cause during a running one (the rack filling up while
    // the last life is lost) would open the lose screen and report the failure twice.
    if (won || losing) co_return;
    engine::Ref<LivesManager> self(this);
    // Both flags are set before the first wait, so a second call made during the death animation
    // already stops at the guard above.
    lost = true;
    losing = true;
    if (debug == 2) {
        engine::Log::Info("LOSE TIME");
    } else if (debug == 1) {
        engine::Log::Info("LOSE CUZ RACK FULL");
        SetPlayerCollider(false);
        SetHopEnabled(false);
        // Kept for Revive, which waits longer after a full rack.
        gameOverReason = 1;
        FrogTrigger("DieAlt");
        ShowFrogDead(true);
        co_await engine::Seconds(animationTime);
        if (!self) co_return;
        if (auto* levels = Brio::GameModes::GameModeProvider::Instance.Get())
            if (levels->CurrentLevelsSystem)
                SendCustomEvent(engine::Format("Fail_{0}_{1}", "Rack", levels->CurrentLevelsSystem->ShownLevelIndex()));
        OnStartLoseUI.Raise(1);
    } else if (debug == 0) {
        engine::Log::Info("LOST CUZ 0 LIVES");
        gameOverReason = 0;
        FrogTrigger("Die");
        ShowFrogDead(true);
        SetPlayerCollider(false);
        SetHopEnabled(false);
        co_await engine::Seconds(animationTime);
        if (!self) co_return;
        SpawnDeathPoof();
        co_await engine::Seconds(respawnDelay);
        if (!self) co_return;
        OnStartLoseUI.Raise(0);
        if (auto* levels = Brio::GameModes::GameModeProvider::Instance.Get())
            if (levels->CurrentLevelsSystem)
                SendCustomEvent(
                    engine::Format("Fail_{0}_{1}", "Lives", levels->CurrentLevelsSystem->ShownLevelIndex()));
    }
}

bool LivesManager::GiveUp() {
    // Uses the same guard as GameOver, so whichever of the two comes first decides how the level
    // ends and the other does nothing.
    if (won || losing) return false;
    engine::Log::Info("GAVE UP");
    lost = true;
    losing = true;
    SetPlayerCollider(false);
    SetHopEnabled(false);
    OnGiveUp.Raise();
    return true;
}

engine::Routine LivesManager::Revive() {
    engine::Ref<LivesManager> self(this);
    // 1.5 seconds after a full rack, 0.5 after any other reason. The flag losing stays set during
    // this wait, so a late hit still costs no life.
    co_await engine::Seconds(gameOverReason == 1 ? 1.5 : 0.5);
    if (!self) co_return;
    losing = false;
    if (auto* levels = Brio::GameModes::GameModeProvider::Instance.Get())
        if (levels->CurrentLevelsSystem)
            SendCustomEvent(engine::Format("Revive_{0}", levels->CurrentLevelsSystem->ShownLevelIndex()));
    won = false;
    lost = false;
    AudioManager::PlayFXIfPresent(SoundEffect::Respawn);
    OnClearRack.Raise();
    if (PlayerHop* hop = Hop()) {
        // Off whatever it rode when the level was lost, so it stays at the respawn point.
        hop->transform().SetParent(nullptr, true);
        hop->transform().SetPosition(respawnPos);
        engine::Tweens::Kill(hop->Model());
        hop->Model().SetLocalEulerAngles(respawnRot);
    }
    if (CameraManager* camera = CameraManager::Instance.Get()) camera->RespawnCameraAdjust(respawnPos);
    FrogTrigger("Reset");
    ShowFrogDead(false);
    SetHopEnabled(true);
    // The frog can be enabled again before this, but after a lost life isRespawning still blocks
    // its input until the delayed call clears it.
    Invoke("DelayedEnablePlayerCollider", 0.5f);
    // After a loss at 0 lives this gives 3. The second call reaches 2 and with it switches the
    // counter's "Warning" off.
    AddLife();
    AddLife();
    AddLife();
}

void LivesManager::AddLife() {
    engine::Log::Info("LIFE ADDED");
    if (engine::Animator* counter = heartCounterAnimator.Get()) counter->SetTrigger("AddLife");
    ++currentLives;
    ShowLives();
    if (currentLives > 1)
        if (engine::Animator* counter = heartCounterAnimator.Get()) counter->SetBool("Warning", false);
}

void LivesManager::SetRespawnPos(Vector3 newPos) {
    respawnPos = newPos;
    respawnRot = Vector3(0, 90, 0);
}

void LivesManager::ClearDamageZone() { StopAllCoroutines(); }

const engine::Template* LivesManager::GetHelperItemForSpawning() {
    // Each chance is rolled only if the ones before it failed, so the order matters. With all
    // three at 10, a coin comes in 10% of calls, a life in 9%, a star in about 8.1%, and nothing
    // in the other 72.9%. A null result means that no item was drawn or that the drawn template
    // was not found.
    if (engine::Random::Range(0.0f, 100.0f) < _coinSpawnChance) return _coinCollectableTemplate;
    if (engine::Random::Range(0.0f, 100.0f) < _livesSpawnChance) return _lifeColletableTemplate;
    if (engine::Random::Range(0.0f, 100.0f) < _starSpawnChance) return _starCollectableTemplate;
    return nullptr;
}

void LivesManager::DelayedLivesWarning() {
    if (livesWarning) livesWarning->SetActive(false);
    if (flashWarning) flashWarning->SetActive(false);
}

void LivesManager::DelayedEnablePlayerCollider() {
    SetPlayerCollider(true);
    if (PlayerHop* hop = Hop()) {
        hop->isRespawning = false;
        hop->transform().SetParent(nullptr, true);
        // Forgotten together with the parent, or the next sideways hop would attach the frog to
        // the train block it died on.
        hop->trainBlock = nullptr;
    }
    engine::Log::Info("UNPARENTED");
}

void LivesManager::SetPlayerCollider(bool on) {
    if (PlayerHop* hop = Hop())
        if (engine::Collider* collider = hop->playerCollider.Get()) collider->SetEnabled(on);
}

void LivesManager::ShowFrogDead(bool dead) {
    if (PlayerHop* hop = Hop())
        if (auto* look = hop->gameObject().GetComponent<FrogDeathLook>()) look->Show(dead);
}

void LivesManager::SetHopEnabled(bool on) {
    if (PlayerHop* hop = Hop()) hop->SetEnabled(on);
}

void LivesManager::SpawnDeathPoof() {
    PlayerHop* hop = Hop();
    if (!deathPoof || !hop) return;
    engine::GameObject* poof = engine::Instantiate(*deathPoof, &hop->transform());
    // Being a child for a moment puts the poof exactly on the frog; it is then detached in place,
    // so it stays behind when the frog moves to the respawn point.
    poof->transform().SetLocalPosition(Vector3());
    poof->transform().SetParent(nullptr, true);
}

void LivesManager::ShowLives() {
    if (engine::Text* text = heartCounterTxt.Get()) text->text = std::to_string(currentLives);
}

// Ids carry the shown level number, such as "Fail_Lives_7" or "Revive_7". Without a level system
// the event is dropped.
void LivesManager::SendCustomEvent(const std::string& id) {
    if (auto* provider = Brio::GameModes::GameModeProvider::Instance.Get())
        if (provider->CurrentLevelsSystem) provider->CurrentLevelsSystem->CustomEvents(id);
}

engine::Animator* LivesManager::FrogAnimator() const {
    PlayerHop* hop = Hop();
    return hop ? hop->frogAnimator.Get() : nullptr;
}

void LivesManager::FrogTrigger(const char* trigger) {
    if (engine::Animator* animator = FrogAnimator()) animator->SetTrigger(trigger);
}

// Star power: the timer lives here, the look on StarPower.
void LivesManager::CollectStar() {
    StarPower* look = starPower.Get();
    if (isStared) {
        engine::Log::Info("STACKED STAR");
        // The old timer has to stop, or it would end the new star early: with a starTime of 10 and
        // a second star after 8 seconds, the power would go at 10 instead of 18. The look is
        // switched off as well, so that it restarts from its plain state.
        StopCoroutine(starPowerRoutine);
        if (look) look->StopAllCoroutines();
        StopCoroutine(starCouroutine);
        if (look) {
            look->StarPowerOff();
            if (look->flashMode) look->flashMode->SetActive(false);
        }
    }
    isStared = true;
    starPowerRoutine = look ? StartCoroutine(look->StartStarPower()) : engine::RoutineHandle();
    starCouroutine = StartCoroutine(IE_Star());
}

engine::Routine LivesManager::IE_Star() {
    engine::Ref<LivesManager> self(this);
    StarPower* look = starPower.Get();
    // Without a StarPower object the invulnerability still works and lasts 10 seconds.
    co_await engine::Seconds(look ? look->starTime : 10.0f);
    if (!self) co_return;
    // Cleared before the check below, since LoseLife would otherwise drop the hit.
    isStared = false;
    if (StarPower* current = starPower.Get()) current->StarPowerOff();
    // Under star power the frog may have come to rest over a damage zone. A platform below it
    // takes it aboard; failing that, the spot is checked like any landing.
    if (PlayerHop* hop = Hop())
        if (!hop->CheckLogUnder()) CheckForDamageZone(hop->transform().position());
    engine::Log::Info("STAR ENDED");
    co_await engine::NextFrame();
}
