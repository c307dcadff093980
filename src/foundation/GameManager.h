#pragma once
#include <string>

#include "src/foundation/ISavable.h"
#include "src/foundation/PersistentSingleton.h"

// The app's identity (player id and install date, in stored settings), and its frame rate and
// screen-sleep settings.
class GameManager : public PersistentSingleton<GameManager>, public ISavable {
public:
    inline static const std::string characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

    std::string playerId = "NONE";  // "NONE": no identity yet
    std::string installDate;        // UTC time of the first run, as text
    int daysFromInstall = 0;

    static std::string RandomIdentifier(int numberOfCharacters);
    // Whole days between installDate and now; throws std::invalid_argument when installDate is unreadable.
    int DaysAfterInstall() const;
    void SaveState() override;
    void LoadState() override;
    void DeleteSave();

    void Start() override;

protected:
    void Awake() override;

private:
    void Store(bool onPurpose);
};
