#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The player's small settings (volumes, switches, ids), kept by key in one file,
// "settings.json" in the data folder. A value keeps its type: reading a key as
// another type gives the default. Every change is written through at once, by an
// atomic replace. A damaged file is reported, kept aside and read as empty; a file
// that is there but cannot be read is reported and left alone, read again before
// the next write, and the changes made meanwhile on purpose are put over what it
// holds; a value only written because none was read (a new id, a default volume)
// gives way to the file's.
// A write that fails is tried again at the next change, pause or quit.
// The store follows the data folder when it moves (a test's fresh folder).
// Main thread only.
class StoredSettings {
public:
    // Why a value is written. OnPurpose: the player or the game chose it. Fallback: it stands in
    // for a value that was not read (first run, or a file that could not be read), so the file's
    // own value wins over it once the file reads again.
    enum class Write { OnPurpose, Fallback };

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value, Write why = Write::OnPurpose);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // A value that is not finite is refused (logged): the file could not hold it.
    static void SetFloat(const std::string& key, float value, Write why = Write::OnPurpose);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value, Write why = Write::OnPurpose);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the values to the file; false when that failed (logged).
    static bool Save();
    // Drops the values in memory and reads the file again.
    static void Reload();

    static std::filesystem::path FilePath();
};

}  // namespace engine
