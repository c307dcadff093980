#include "app/scenes/GameScene.h"

#include "app/scenes/HudBuilder.h"
#include "app/scenes/LaneBuilder.h"
#include "app/scenes/ScreenBuilder.h"
#include "app/templates/RackTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/gameflow/LevelManagerInstatiator.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/player/StarPower.h"
#include "src/playfield/CameraManager.h"

using engine::GameObject;
using engine::Instantiate;
using engine::Templates;

void BuildGame() {
    BuildLanes();

    GameObject* frog = Instantiate(Templates::Get("Frog"));
    frog->transform().SetPosition({0, PlayerHop::RestHeight, 0});

    GameObject* cameraRig = Instantiate(Templates::Get("LevelCamera"));
    cameraRig->GetComponent<CameraManager>()->player = frog;

    auto* lives = Instantiate(Templates::Get("LivesManager"))->GetComponent<LivesManager>();
    lives->starPower = frog->GetComponent<StarPower>();

    // The rack rides on the camera, fixed to the bottom of the view.
    GameObject* rackAnchor = Instantiate(Templates::Get("RackAnchor"), &cameraRig->transform());
    const RackParts rack = InstantiateRack(&rackAnchor->transform());
    const GoalParts goal = InstantiateGoal();

    engine::Animator* hand = BuildHud(*lives, goal, rack.back);
    engine::Transform* windows = BuildGameScreens(*lives, goal.goal);

    auto* onboarding = GameObject::Create("OnboardingSetup")->AddComponent<OnboardingSetup>();
    onboarding->parent = windows;
    onboarding->handAnimator = hand;
    // Shorter than the start zoom (0.5 s delay and 1 s zoom): a hint pops up while the zoom still
    // holds the frog on the start lane, never once the frog may stand in a hazard's way.
    onboarding->onboardingDelay = 0.25f;
    onboarding->dismissTime = 1;
    onboarding->onboardingList = {{1, Templates::Find("RackHint")}};
    onboarding->extraSlotUnlockLevel = 2;
    onboarding->magnetUnlockLevel = 4;

    GameObject::Create("LevelManagerInstatiator")->AddComponent<Brio::GameModes::LevelManagerInstatiator>();
}
