#include "src/gameflow/CurrentLevelData.h"

#include <limits>

namespace Brio::GameModes {

engine::Json CurrentLevelData::ToJson() const {
    engine::Json j = engine::Json::object();
    j["_levelIndex"] = _levelIndex;
    j["_highestLevelIndex"] = _highestLevelIndex;
    j["_shownLevelIndex"] = _shownLevelIndex;
    return j;
}

namespace {
bool ReadMember(const engine::Json& json, const char* field, std::int32_t& out, std::string& error) {
    auto it = json.find(field);
    if (it == json.end()) {
        out = 0;
        return true;
    }
    if (!it->is_number_integer()) {
        error = std::string("field ") + field + " is not an integer";
        return false;
    }
    const long long v = it->is_number_unsigned() && it->get<unsigned long long>() >
                                                        static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                            ? std::numeric_limits<long long>::max()
                            : it->get<long long>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        error = std::string("field ") + field + " is out of the 32-bit range";
        return false;
    }
    out = static_cast<std::int32_t>(v);
    return true;
}
}  // namespace

bool CurrentLevelData::FromJson(const engine::Json& json, CurrentLevelData& out, std::string& error) {
    if (!json.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    CurrentLevelData read;
    if (!ReadMember(json, "_levelIndex", read._levelIndex, error)) return false;
    if (!ReadMember(json, "_highestLevelIndex", read._highestLevelIndex, error)) return false;
    if (!ReadMember(json, "_shownLevelIndex", read._shownLevelIndex, error)) return false;
    out = read;
    return true;
}

}  // namespace Brio::GameModes
