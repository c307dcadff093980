#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "src/foundation/PersistentSingleton.h"
#include "src/ui/UiWindowBuilder.h"
#include "src/ui/Window.h"

namespace Brio::UI::Windows {

// Opens windows by type and keeps the list of open ones.
class WindowCreator : public PersistentSingleton<WindowCreator> {
public:
    engine::Event<Window*> NewWindowOpened;

    template <class T>
    T* CreateWindow() {
        return Register(UiWindowBuilder::CreateWindow<T>(UiRootType::Local));
    }
    template <class T>
    T* CreateWindow(const engine::Template* windowTemplate) {
        return Register(UiWindowBuilder::CreateWindow<T>(UiRootType::Local, windowTemplate));
    }
    template <class T>
    T* CreateWindow(UiRootType rootType) {
        return Register(UiWindowBuilder::CreateWindow<T>(rootType));
    }
    template <class T>
    T* CreateWindowWithOptions(UiRootType rootType) {
        return CreateWindow<T>(rootType);
    }

    void AddNewWindow(Window* window);

    // Windows destroyed without closing (by a scene change) count as absent here, so a stale
    // entry never hides a live window of the same type.
    template <class T>
    bool TryClose() {
        if (T* w = FirstLive<T>()) {
            w->Close();
            return true;
        }
        return false;
    }
    template <class T>
    bool CheckIfAlreadyExists() const {
        return FirstLive<T>() != nullptr;
    }
    void CloseAll();

    // Counts entries of windows destroyed without closing too, as they stay listed until closed.
    bool IsAnyWindowsOpened() const { return !currentWindows.empty(); }
    const std::vector<engine::Ref<Window>>& CurrentWindows() const { return currentWindows; }

private:
    template <class T>
    T* Register(T* window) {
        if (window) AddNewWindow(window);
        return window;
    }
    template <class T>
    T* FirstLive() const {
        for (const auto& entry : currentWindows)
            if (auto* w = dynamic_cast<T*>(entry.Get())) return w;
        return nullptr;
    }
    std::vector<engine::Ref<Window>> currentWindows;
};

}  // namespace Brio::UI::Windows
