#include "src/foundation/GameManager.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/store/StoredSettings.h"
#include "src/foundation/SaveManager.h"

namespace {
const std::string PlayerIdKey = "PLAYER_ID";
const std::string InstallDateKey = "INSTALL_DATE";
}  // namespace

void GameManager::Awake() {
    PersistentSingleton::Awake();
    if (wasDestroyed) return;
    SaveManager::Add(this);
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetSleepTimeout(-1);  // never sleep
}

void GameManager::Start() {
    if (playerId == "NONE") {
        const auto now = engine::Clock::UtcNow();
        playerId = RandomIdentifier(8) + "_" + engine::Culture::FullDateShortTime(now);
        installDate = engine::Culture::FullDateLongTime(now);
        // Made because none was read: a stored identity that reads again later wins over it.
        Store(false);
    }
    try {
        daysFromInstall = DaysAfterInstall();
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(e.what());  // the day count keeps its previous value
    }
}

std::string GameManager::RandomIdentifier(int numberOfCharacters) {
    std::string id;
    for (int i = 0; i < numberOfCharacters; ++i)
        id += characters[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(characters.size())))];
    return id;
}

int GameManager::DaysAfterInstall() const {
    // Through the text form, as stored, so fractions of a second drop out.
    auto now = engine::Culture::ParseDate(engine::Culture::FullDateLongTime(engine::Clock::UtcNow()));
    auto installed = engine::Culture::ParseDate(installDate);
    if (!now || !installed)
        throw std::invalid_argument("Stored setting \"INSTALL_DATE\" holds no readable date: \"" + installDate + "\"");
    // In whole seconds from each end: the nanosecond difference overflows for a date centuries back.
    using std::chrono::seconds;
    auto diff = (std::chrono::duration_cast<seconds>(now->time_since_epoch()) -
                 std::chrono::duration_cast<seconds>(installed->time_since_epoch()))
                    .count();
    if (diff < 0) diff = -diff;  // the day count carries no sign
    return static_cast<int>(diff / 86400);
}

void GameManager::SaveState() { Store(true); }

void GameManager::Store(bool onPurpose) {
    using Write = engine::StoredSettings::Write;
    const Write why = onPurpose ? Write::OnPurpose : Write::Fallback;
    engine::StoredSettings::SetString(PlayerIdKey, playerId, why);
    engine::StoredSettings::SetString(InstallDateKey, installDate, why);
}

void GameManager::LoadState() {
    playerId = engine::StoredSettings::GetString(PlayerIdKey, "NONE");
    installDate = engine::StoredSettings::GetString(InstallDateKey, "NONE");
}

void GameManager::DeleteSave() {
    engine::StoredSettings::DeleteKey(PlayerIdKey);
    engine::StoredSettings::DeleteKey(InstallDateKey);
}
