#pragma once
#include <string>

#include "engine/core/Component.h"
#include "src/rack/RackPeers.h"

// Scene glue: the rack's hooks answered by the frog, its lives manager and the level camera until
// those classes answer them themselves. The game scene adds a link only while its class does not
// derive from the hook (see AddRackPeerLinks), so a class that takes its hook over replaces it.

class RackCameraLink : public engine::Component, public RackCamera {
public:
    engine::Routine ZoomFOV() override;
};

class RackFrogLink : public engine::Component, public RackFrog {
public:
    void SetBlockMove(bool value) override;
    engine::Collider* PlayerCollider() override;
    void RaiseOnTrampoline() override;
    engine::Animator* FrogAnimator() override;
};

class RackLivesLink : public engine::Component, public RackLives {
public:
    engine::Routine GameOver(int code) override;
    void SetDebugLifeLose(const std::string& text) override;
    bool Won() const override;
    void SetWon(bool value) override;
    bool Lost() const override;
    void CollectStar() override;
    void HeartParticle(engine::Vector3 worldPosition) override;
    const engine::Template* CoinCollectableTemplate() const override;
    const engine::Template* StarCollectableTemplate() const override;
    const engine::Template* LifeCollectableTemplate() const override;
};

// Adds the links whose class does not answer its hook yet to this object.
void AddRackPeerLinks(engine::GameObject& host);
