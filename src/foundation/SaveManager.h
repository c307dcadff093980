#pragma once
#include <memory>
#include <vector>

#include "src/foundation/ExecutionOrders.h"
#include "src/foundation/ISavable.h"
#include "src/foundation/PersistentSingleton.h"

// The registry of savable objects, loaded once at start-up.
class SaveManager : public PersistentSingleton<SaveManager> {
public:
    static constexpr int ExecutionOrder = ExecutionOrders::SaveManager;

    struct Entry {
        ISavable* savable;
        std::shared_ptr<engine::LifeToken> life;  // set when the savable is an engine object
    };
    // In registration order, never cleared. A destroyed engine object stays listed but is skipped.
    static std::vector<Entry>& savables();

    bool loadOnAwake = true;
    // Editor buttons; no effect at run time.
    bool save = false;
    bool load = false;
    bool delete_ = false;

    static void Add(ISavable* savable);
    static void Load();
    static void Save();
    // Deletes every stored setting of every module; JSON files are left alone.
    static void Delete();

    void Start() override;
};
