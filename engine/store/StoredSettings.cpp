#include "engine/store/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/JsonFile.h"
#include "engine/store/PendingSaves.h"
#include "engine/store/SaveFailureNotice.h"

#include <cmath>
#include <limits>
#include <set>

namespace engine {
namespace {

constexpr const char* FileName = "settings.json";

struct SettingsState {
    Json values = Json::object();
    bool loaded = false;
    // The file was there but could not be read: it is not written over until it reads again.
    bool unreadable = false;
    // While it could not be read: the keys whose values only stand in for the file's, the keys
    // deleted on purpose, and whether everything was deleted.
    std::set<std::string> fallbacks;
    std::set<std::string> deleted;
    bool deletedAll = false;
    unsigned generation = 0;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// The file's values; a damaged file is kept aside and reads as empty. Unreadable is reported
// by the caller, which keeps what it has.
JsonFile::Result ReadFile(const std::filesystem::path& path) {
    JsonFile::Result result = JsonFile::Load(path);
    if (result.status == JsonFile::Status::Loaded && !result.document.is_object()) {
        result.status = JsonFile::Status::Corrupt;
        result.error = "not a JSON object";
    }
    if (result.status == JsonFile::Status::Corrupt) {
        std::string aside = JsonFile::KeepAside(path);
        Log::Error("Stored settings file " + path.string() + " is damaged (" + result.error +
                   "); starting with empty settings" + (aside.empty() ? "" : ", kept it as " + aside));
    }
    if (result.status != JsonFile::Status::Loaded) result.document = Json::object();
    return result;
}

void Load(SettingsState& s) {
    const std::filesystem::path path = StoredSettings::FilePath();
    s.loaded = true;
    s.generation = DataFolder::Generation();
    JsonFile::Result result = ReadFile(path);
    s.values = std::move(result.document);
    s.unreadable = result.status == JsonFile::Status::Unreadable;
    s.fallbacks.clear();
    s.deleted.clear();
    s.deletedAll = false;
    if (s.unreadable)
        Log::Error("Stored settings file " + path.string() + " cannot be read (" + result.error +
                   "); it is left alone and the settings start empty until it can be read");
}

// After a read that failed, the file is read again before it is written, and the changes made
// meanwhile on purpose go over what it holds, so a passing read error loses nothing: what was
// only written in place of the file's values (a new id, default volumes) gives way to them.
bool ReadAgainBeforeWriting(SettingsState& s, const std::filesystem::path& path) {
    if (!s.unreadable) return true;
    JsonFile::Result result = ReadFile(path);
    if (result.status == JsonFile::Status::Unreadable) return false;
    Json merged = s.deletedAll ? Json::object() : std::move(result.document);
    for (const std::string& key : s.deleted) merged.erase(key);
    for (auto& [key, value] : s.values.items())
        if (!s.fallbacks.count(key) || !merged.contains(key)) merged[key] = value;
    s.values = std::move(merged);
    s.unreadable = false;
    s.fallbacks.clear();
    s.deleted.clear();
    s.deletedAll = false;
    Log::Info("Stored settings file " + path.string() +
              " can be read again; the changes made meanwhile were put over what it holds");
    return true;
}

// The values of the current data folder, loaded on first use and again when the folder moved.
Json& Values() {
    SettingsState& s = State();
    if (!s.loaded || s.generation != DataFolder::Generation()) Load(s);
    return s.values;
}

const Json* Find(const std::string& key) {
    const Json& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Put(const std::string& key, Json value, StoredSettings::Write why) {
    Json& values = Values();
    SettingsState& s = State();
    if (s.unreadable) {
        // A stand-in never demotes a value chosen on purpose.
        if (why == StoredSettings::Write::OnPurpose)
            s.fallbacks.erase(key);
        else if (!values.contains(key))
            s.fallbacks.insert(key);
        s.deleted.erase(key);
    }
    auto it = values.find(key);
    if (it != values.end() && *it == value && it->is_number_float() == value.is_number_float()) return;
    values[key] = std::move(value);
    // A change is also the next opportunity for saves that failed before.
    if (StoredSettings::Save()) PendingSaves::RetryAll();
}

}  // namespace

std::filesystem::path StoredSettings::FilePath() { return std::filesystem::path(DataFolder::Path()) / FileName; }

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : defaultValue;
    }
    auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(i);
}

void StoredSettings::SetInt(const std::string& key, int value, Write why) { Put(key, Json(value), why); }

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_float()) return defaultValue;
    double d = v->get<double>();
    // A hand-edited value beyond a float's range must not become one.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(d);
}

void StoredSettings::SetFloat(const std::string& key, float value, Write why) {
    if (!std::isfinite(value)) {
        Log::Error("Stored setting \"" + key + "\" not changed: " + std::to_string(value) + " is not a finite number");
        return;
    }
    Put(key, Json(static_cast<double>(value)), why);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void StoredSettings::SetString(const std::string& key, const std::string& value, Write why) {
    Put(key, Json(value), why);
}

bool StoredSettings::HasKey(const std::string& key) { return Find(key) != nullptr; }

void StoredSettings::DeleteKey(const std::string& key) {
    Json& values = Values();
    SettingsState& s = State();
    if (s.unreadable) {
        // The file may hold the key: the deletion is kept for when it reads again.
        s.fallbacks.erase(key);
        s.deleted.insert(key);
        values.erase(key);
        Save();
        return;
    }
    if (values.erase(key) > 0) Save();
}

void StoredSettings::DeleteAll() {
    Values() = Json::object();
    SettingsState& s = State();
    if (s.unreadable) {
        s.fallbacks.clear();
        s.deleted.clear();
        s.deletedAll = true;
    }
    Save();
}

bool StoredSettings::Save() {
    Values();
    SettingsState& s = State();
    const std::filesystem::path path = FilePath();
    if (!ReadAgainBeforeWriting(s, path)) {
        SaveFailureNotice::Report("Cannot write " + path.string() + ": it could not be read, so it is left alone");
        PendingSaves::Failed(path.string(), [] { return StoredSettings::Save(); });
        return false;
    }
    return JsonFile::Write(path, s.values);
}

void StoredSettings::Reload() { Load(State()); }

}  // namespace engine
