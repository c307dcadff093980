#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Reading and writing whole JSON documents. Fields keep their order.
class JsonFile {
public:
    // Corrupt: the file was read and is not valid JSON (damaged; callers keep it aside).
    // Unreadable: something is at the path but could not be read (a folder, no
    // permission, an I/O error); it is not damaged and is left alone (Files::ReadAllText).
    enum class Status { Loaded, Missing, Corrupt, Unreadable };
    struct Result {
        Status status = Status::Missing;
        Json document;
        std::string error;  // why a Corrupt or Unreadable file could not be used
    };

    // The parsed file; nothing when it is absent (silently), corrupt or unreadable
    // (logged with the file's name and the reason).
    static std::optional<Json> Read(const std::filesystem::path& path);
    // The same without logging, for callers that report in their own words.
    static Result Load(const std::filesystem::path& path);
    // Parses text; a parse error is logged naming `name`. Comments are allowed.
    static std::optional<Json> Parse(std::string_view text, std::string_view name);
    static Result TryParse(std::string_view text);

    // Atomic replace (see Files::WriteAllText). indent < 0 writes one line.
    static bool Write(const std::filesystem::path& path, const Json& document, int indent = 2);
    // Text of a document; strings that are not valid UTF-8 are written with
    // replacement characters instead of failing.
    static std::string Dump(const Json& document, int indent = 2);

    // Renames a damaged (Corrupt) file to <name>.corrupt (or .corrupt.1, .2, ... when that
    // is taken) so a later save cannot overwrite it. Returns the new path, or an
    // empty text when the rename failed (logged).
    static std::string KeepAside(const std::filesystem::path& path);
};

}  // namespace engine
