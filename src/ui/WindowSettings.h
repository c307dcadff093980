#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Template.h"
#include "engine/store/JsonFile.h"
#include "src/foundation/SettingsSO.h"
#include "src/ui/Window.h"

namespace Brio::UI::Windows {

// The window templates of a game mode, at most one per window class.
class WindowSettings : public Brio::Settings::SettingsSO {
public:
    std::vector<const engine::Template*> windows;
    std::map<std::type_index, Window*> Windows;
    bool sortList = false;

    // The first template whose window is a T (a derived class matches too); nothing when none is.
    template <class T>
    const engine::Template* GetWindowFromType() const {
        for (const engine::Template* t : windows)
            if (dynamic_cast<T*>(WindowOf(t))) return t;
        return nullptr;
    }
    // Stable order by the first character of each template's name.
    void Sort();
    // Throws when two templates hold windows of the same class (checked when the asset is loaded).
    void Validate() const;

    // From a content file ({"windows": [template names]}); a missing template or a duplicate window
    // class throws engine::ContentError naming the file.
    static std::unique_ptr<WindowSettings> FromJson(const engine::Json& document, const std::string& file);

    // The window on a template's own root object, or nothing.
    static Window* WindowOf(const engine::Template* t);
};

}  // namespace Brio::UI::Windows
