#pragma once

// An object that writes and reads its own saved state, registered with SaveManager.
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void SaveState() = 0;
    virtual void LoadState() = 0;
};
