#include "engine/store/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/JsonFile.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr const char* FileName = "settings.json";

struct SettingsState {
    Json values = Json::object();
    bool loaded = false;
    unsigned generation = 0;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

void Load(SettingsState& s) {
    const std::filesystem::path path = StoredSettings::FilePath();
    s.values = Json::object();
    s.loaded = true;
    s.generation = DataFolder::Generation();

    JsonFile::Result result = JsonFile::Load(path);
    if (result.status == JsonFile::Status::Loaded && !result.document.is_object()) {
        result.status = JsonFile::Status::Corrupt;
        result.error = "not a JSON object";
    }
    if (result.status == JsonFile::Status::Loaded) {
        s.values = std::move(result.document);
    } else if (result.status == JsonFile::Status::Corrupt) {
        std::string aside = JsonFile::KeepAside(path);
        Log::Error("Stored settings file " + path.string() + " is damaged (" + result.error +
                   "); starting with empty settings" + (aside.empty() ? "" : ", kept it as " + aside));
    }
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

void Put(const std::string& key, Json value) {
    Json& values = Values();
    auto it = values.find(key);
    if (it != values.end() && *it == value && it->is_number_float() == value.is_number_float()) return;
    values[key] = std::move(value);
    StoredSettings::Save();
}

}  // namespace

std::filesystem::path StoredSettings::FilePath() {
    return std::filesystem::path(DataFolder::Path()) / FileName;
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                                 : defaultValue;
    }
    auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(i);
}

void StoredSettings::SetInt(const std::string& key, int value) { Put(key, Json(value)); }

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_float()) return defaultValue;
    double d = v->get<double>();
    // A hand-edited value beyond a float's range must not become one.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(d);
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Stored setting \"" + key + "\" not changed: " + std::to_string(value) +
                   " is not a finite number");
        return;
    }
    Put(key, Json(static_cast<double>(value)));
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) { Put(key, Json(value)); }

bool StoredSettings::HasKey(const std::string& key) { return Find(key) != nullptr; }

void StoredSettings::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Save();
}

void StoredSettings::DeleteAll() {
    Values() = Json::object();
    Save();
}

bool StoredSettings::Save() { return JsonFile::Write(FilePath(), Values()); }

void StoredSettings::Reload() { Load(State()); }

}  // namespace engine
