#include "src/foundation/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/store/StoredSettings.h"

std::vector<SaveManager::Entry>& SaveManager::savables() {
    static std::vector<Entry> list;
    return list;
}

void SaveManager::Add(ISavable* savable) {
    if (!savable) return;
    auto* object = dynamic_cast<engine::Object*>(savable);
    savables().push_back({savable, object ? object->LifeHandle() : nullptr});
}

void SaveManager::Load() {
    engine::Log::Info("[SAVE] Loading.");
    auto list = savables();  // a load may register more
    for (auto& e : list)
        if (!e.life || e.life->alive) e.savable->LoadState();
}

void SaveManager::Save() {
    engine::Log::Info("[SAVE] Saving.");
    auto list = savables();
    for (auto& e : list)
        if (!e.life || e.life->alive) e.savable->SaveState();
}

void SaveManager::Start() {
    if (loadOnAwake) Load();
}

void SaveManager::Delete() { engine::StoredSettings::DeleteAll(); }
