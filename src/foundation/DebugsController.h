#pragma once
#include <string_view>

// The framework's log facade: prints only in debug builds.
namespace Brio::DebugsController {

enum class DebugType { Normal = 0, Warning = 1, Error = 2 };

// Normal is a plain line, Warning a warning, Error an error; any other value prints nothing.
void Send(std::string_view message, DebugType type);
// "Missing reference of: <name>." as an error, in debug builds only.
void MissingReference(std::string_view variableMissingReference);
// "Failed to find <what> with type <typeName>" ("Failed" in red) as a Normal line: a lookup by
// type that missed.
void FailedToFind(std::string_view what, std::string_view typeName);

}  // namespace Brio::DebugsController
