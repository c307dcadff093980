#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "src/foundation/SceneSingleton.h"
#include "src/player/LivesConfig.h"
#include "src/playfield/PlayfieldLives.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
namespace Brio::Haptics {
struct HapticsSettings;
}
class StarPower;

// Owns the frog's lives during a level: damage by code, death and respawn, game over, revive,
// the landing damage check and the invulnerability flag of star power.
class LivesManager : public SceneSingleton<LivesManager>, public PlayfieldLives {
public:
    const LivesConfig* livesConfig = nullptr;
    // The heart counter's animator ("AddLife", "LoseLife", "Warning") and its life-count text.
    engine::Ref<engine::Animator> heartCounterAnimator;
    engine::Ref<engine::Text> heartCounterTxt;
    engine::Ref<StarPower> starPower;
    engine::Ref<engine::Text> debugLifeLose;
    engine::Ref<engine::GameObject> livesWarning;
    engine::Ref<engine::GameObject> flashWarning;
    const Brio::Haptics::HapticsSettings* warningHaptic = nullptr;
    const engine::Template* deathPoof = nullptr;
    float animationTime = 1;
    float respawnDelay = 0.5f;
    engine::Event<engine::Vector3> OnCheckForDamageZone;
    engine::Event<> OnClearDamageZone;
    engine::Vector3 respawnPos;
    engine::Vector3 respawnRot;
    engine::LayerMask damageLayer;
    bool won = false;
    bool lost = false;
    bool losing = false;
    bool isStared = false;
    engine::RoutineHandle starCouroutine;
    engine::Ref<engine::GameObject> loseScreen;
    engine::Event<> OnRespawn;

    // Seams to the rack and the lose screen, which own these: the rack's own warning object (a
    // shown rack warning keeps the last-life warning hidden), the request to empty the rack on a
    // revive, and the request to open the lose screen with its cause (0 lives, 1 rack).
    engine::Ref<engine::GameObject> rackWarning;
    engine::Event<> OnClearRack;
    engine::Event<int> OnStartLoseUI;
    // The player gave the level up: the lose screen goes straight to its level-failed panel.
    engine::Event<> OnGiveUp;

    // Resumable routines; each runs on the component that starts it.
    engine::Routine DoDamage(int debugNumber) override;
    bool IsStared() const override { return isStared; }
    engine::Routine RespawnPlayer(bool unparent);
    engine::Routine GameOver(int debug);
    engine::Routine Revive();
    engine::Routine IE_Star();

    void LoseLife(int debugNumber);
    // Ends the level as a loss that the player chose: no revive is offered, no cause is claimed.
    // False (and nothing done) when the level is already won or being lost.
    bool GiveUp();
    void AddLife();
    void CheckForDamageZone(engine::Vector3 position);
    void SetRespawnPos(engine::Vector3 newPos);
    void ClearDamageZone();
    void GenerateLives() {}
    const engine::Template* GetHelperItemForSpawning();
    void CollectStar();
    void DelayedLivesWarning();
    void DelayedEnablePlayerCollider();
    // The level's spawn odds (percent), handed over by the objectives when the level is set up.
    void SetSpawnChances(float coinSpawnChance, float starSpawnChance, float livesSpawnChance);

    std::int32_t CurrentLives() const { return currentLives; }
    std::int32_t GameOverReason() const { return gameOverReason; }
    const engine::Template* LifeCollectableTemplate() const { return _lifeColletableTemplate; }
    const engine::Template* CoinCollectableTemplate() const { return _coinCollectableTemplate; }
    const engine::Template* StarCollectableTemplate() const { return _starCollectableTemplate; }
    const engine::Template* TimerCollectableTemplate() const { return _timerCollectableTemplate; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetPlayerCollider(bool on);
    void SetHopEnabled(bool on);
    // The frog's dead look on or off (FrogDeathLook on the frog, when it has one).
    void ShowFrogDead(bool dead);
    void SpawnDeathPoof();
    void ShowLives();
    void SendCustomEvent(const std::string& id);
    void FrogTrigger(const char* trigger);
    engine::Animator* FrogAnimator() const;

    std::int32_t gameOverReason = 0;
    std::int32_t currentLives = 0;
    float _livesSpawnChance = 0;
    float _starSpawnChance = 0;
    float _coinSpawnChance = 0;
    const engine::Template* _lifeColletableTemplate = nullptr;
    const engine::Template* _coinCollectableTemplate = nullptr;
    const engine::Template* _starCollectableTemplate = nullptr;
    const engine::Template* _timerCollectableTemplate = nullptr;
    engine::RoutineHandle starPowerRoutine;  // the look's routine started with the running timer
};
