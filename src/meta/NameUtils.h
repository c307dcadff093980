#pragma once
#include <optional>
#include <string>
#include <vector>

namespace AINamesGenerator {

// Made-up opponent names from the names resource "Names/NamesList", read once per run.
class NameUtils {
public:
    struct NamesList {
        std::vector<std::string> names;
    };

    // Loads on first use. A missing or malformed resource is reported and reads as no names.
    static const NamesList& CurrentNamesList();
    // A name at a random place of the list; empty when the list holds none.
    static std::string GetRandomName();
    // nbNames names from different places of the list, in the order drawn; throws
    // std::out_of_range when the list holds fewer.
    static std::vector<std::string> GetRandomNames(int nbNames);

    // Forgets the loaded list, so the next use reads the resource again (content reloads, tests).
    static void Unload();

private:
    inline static std::optional<NamesList> namesList;
};

}  // namespace AINamesGenerator
