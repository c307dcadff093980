/*
 * Turns whole files into JSON documents and back, with Files doing the disk access. Read and Parse
 * are logging wrappers over Load and TryParse, which hand back a status and a reason instead. Load
 * passes the text it read to TryParse, so a file and a text in memory are parsed by the same
 * rules. Write goes the other way, through Dump.
 */
#include "engine/store/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/store/Files.h"

namespace engine {
namespace fs = std::filesystem;

JsonFile::Result JsonFile::TryParse(std::string_view text) {
    Result result;
    try {
        // The flags after the null callback turn exceptions on and let comments through, so bad
        // text ends in the catch below.
        result.document = Json::parse(text.begin(), text.end(), nullptr, true, true);
        result.status = Status::Loaded;
    } catch (const Json::exception& e) {
        result.status = Status::Corrupt;
        result.error = e.what();
    }
    return result;
}

JsonFile::Result JsonFile::Load(const fs::path& path) {
    std::string error;
    auto text = Files::ReadAllText(path, &error);
    if (!text) {
        Result result;
        // The result starts out as Missing, so an absent file needs no status set; any other
        // failure becomes Unreadable.
        if (error != Files::NotFound) {
            result.status = Status::Unreadable;
            result.error = error;
        }
        return result;
    }
    return TryParse(*text);
}

std::optional<Json> JsonFile::Read(const fs::path& path) {
    Result result = Load(path);
    if (result.status == Status::Corrupt || result.status == Status::Unreadable)
        Log::Error("Cannot read JSON file " + path.string() + ": " + result.error);
    if (result.status != Status::Loaded) return std::nullopt;
    return std::move(result.document);
}

std::optional<Json> JsonFile::Parse(std::string_view text, std::string_view name) {
    Result result = TryParse(text);
    if (result.status != Status::Loaded) {
        Log::Error("Cannot read JSON " + std::string(name) + ": " + result.error);
        return std::nullopt;
    }
    return std::move(result.document);
}

std::string JsonFile::Dump(const Json& document, int indent) {
    return document.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonFile::Write(const fs::path& path, const Json& document, int indent) {
    std::string text = Dump(document, indent);
    if (indent >= 0) text += '\n';
    return Files::WriteAllText(path, text);
}

std::string JsonFile::KeepAside(const fs::path& path) {
    std::error_code ec;
    std::string target = path.string() + ".corrupt";
    // With a.json.corrupt and a.json.corrupt.1 taken, the target becomes a.json.corrupt.2. The
    // last name tried ends in .999, and the loop can stop with that one taken too.
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n)
        target = path.string() + ".corrupt." + std::to_string(n);
    // rename replaces an existing file, which would lose an earlier damaged copy.
    if (fs::exists(target, ec)) {
        Log::Error("Cannot keep aside damaged file " + path.string() + ": too many damaged copies");
        return {};
    }
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("Cannot keep aside damaged file " + path.string() + ": " + ec.message());
        return {};
    }
    return target;
}

}  // namespace engine
