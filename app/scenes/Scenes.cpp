#include "app/scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void RegisterScenes() {
    engine::SceneManager::RegisterScene("Boot", 0, [] { engine::GameObject::Create("Boot"); });
}
