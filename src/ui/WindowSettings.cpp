/*
 * Builds the list of window templates from a JSON document and checks it. FromJson resolves each
 * name to a template, sorts the list if asked, then has Validate reject templates whose windows
 * share a class. WindowOf is the shared step from a template to its window, and answers null where
 * a link is missing.
 */
#include "src/ui/WindowSettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "src/foundation/SettingsContainer.h"

namespace Brio::UI::Windows {

Window* WindowSettings::WindowOf(const engine::Template* t) {
    if (!t || !t->IsValid()) return nullptr;
    engine::GameObject* prototype = t->Prototype();
    return prototype ? prototype->GetComponent<Window>() : nullptr;
}

void WindowSettings::Sort() {
    std::stable_sort(windows.begin(), windows.end(), [](const engine::Template* a, const engine::Template* b) {
        const auto first = [](const engine::Template* t) -> int {
            // Only the first byte counts, and a null or unnamed template gets -1 and goes first.
            // Names "Shop", "Settings", "Alert" become "Alert", "Shop", "Settings": the two with S
            // tie and keep their order.
            return t && !t->name().empty() ? static_cast<unsigned char>(t->name()[0]) : -1;
        };
        return first(a) < first(b);
    });
}

void WindowSettings::Validate() const {
    for (std::size_t i = 0; i < windows.size(); ++i) {
        Window* a = WindowOf(windows[i]);
        if (!a) continue;
        for (std::size_t j = i + 1; j < windows.size(); ++j) {
            Window* b = WindowOf(windows[j]);
            // typeid compares the exact classes, so a base class and one derived from it may both
            // be listed; GetWindowFromType for the base then returns whichever comes first.
            if (b && typeid(*a) == typeid(*b))
                throw std::invalid_argument(engine::Format("Windows at {0} and {1} indexes have same", i, j) +
                                            engine::Format(" type({0}) in WindowSettings", Brio::Settings::SettingsContainer::FullTypeName(typeid(*a).name())));
        }
    }
}

std::unique_ptr<WindowSettings> WindowSettings::FromJson(const engine::Json& document, const std::string& file) {
    const auto ctx = engine::JsonRead::Context::Content(file);
    auto settings = std::make_unique<WindowSettings>();
    std::vector<std::string> names;
    engine::JsonRead::Field(document, "windows", names, ctx);
    engine::JsonRead::Field(document, "sortList", settings->sortList, ctx);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const engine::Template* t = engine::Templates::Find(names[i]);
        if (!t) throw engine::ContentError(file, "windows[" + std::to_string(i) + "]", "no template named \"" + names[i] + "\"");
        if (!WindowOf(t))
            throw engine::ContentError(file, "windows[" + std::to_string(i) + "]", "template \"" + names[i] + "\" holds no window");
        settings->windows.push_back(t);
    }
    // The editor's sort button: a designer may ask for the list in name order.
    if (settings->sortList) settings->Sort();
    try {
        // Runs after the sort, so the indexes in its message count positions in the sorted list,
        // which can differ from the file's order.
        settings->Validate();
    } catch (const std::invalid_argument& e) {
        // Rethrown as a ContentError so that a duplicate names the file, as the other load
        // failures do.
        throw engine::ContentError(file, "windows", e.what());
    }
    return settings;
}

}  // namespace Brio::UI::Windows
