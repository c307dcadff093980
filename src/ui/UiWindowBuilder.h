#pragma once
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "src/ui/UiRoot.h"
#include "src/ui/Window.h"

namespace Brio::UI::Windows {

// Finds window templates in the current game mode's settings and roots in the loaded scenes.
class UiWindowBuilder {
public:
    // The first active root of the type; throws "Can not find UiRoot of type {0}" when there is none.
    static UiRoot& FindRoot(UiRootType rootType);

    template <class T>
    static const engine::Template* GetWindowTemplate() {
        return FindTemplate(typeid(T), [](Window* w) { return dynamic_cast<T*>(w) != nullptr; });
    }

    template <class T>
    static T* InstantiateWindow(const engine::Template& windowTemplate, UiRoot& root) {
        engine::GameObject* go = engine::Instantiate(windowTemplate, root.WindowsParent());
        T* window = go ? go->GetComponent<T>() : nullptr;
        if (!window && go) {
            engine::Log::Error("Template '" + windowTemplate.name() + "' holds no window of the requested type");
            engine::Destroy(go);
        }
        return window;
    }

    static void SetupWindow(Window& window) { window.Show(); }

    template <class T>
    static T* CreateWindow(UiRootType rootType) {
        return CreateWindow<T>(rootType, GetWindowTemplate<T>());
    }

    // Nothing when the template is missing (already reported by the lookup).
    template <class T>
    static T* CreateWindow(UiRootType rootType, const engine::Template* windowTemplate) {
        if (!windowTemplate) return nullptr;
        UiRoot& root = FindRoot(rootType);
        T* window = InstantiateWindow<T>(*windowTemplate, root);
        if (window) SetupWindow(*window);
        return window;
    }

private:
    static const engine::Template* FindTemplate(const std::type_info& type, bool (*matches)(Window*));
};

}  // namespace Brio::UI::Windows
