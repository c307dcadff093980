#pragma once
#include <memory>
#include <mutex>

namespace engine {

// Holds the installed implementation of one device interface, made on first use from `Default`
// when none is installed. Shared pointers let work that runs on a worker thread keep the
// implementation it started with even if a test replaces it meanwhile.
template <class Interface, class Default>
class DeviceSlot {
public:
    static std::shared_ptr<Interface> Get() {
        std::lock_guard lock(Mutex());
        auto& p = Ptr();
        if (!p) p = std::make_shared<Default>();
        return p;
    }
    static void Set(std::unique_ptr<Interface> impl) {
        std::lock_guard lock(Mutex());
        Ptr() = std::shared_ptr<Interface>(std::move(impl));
    }

private:
    static std::shared_ptr<Interface>& Ptr() {
        static std::shared_ptr<Interface> p;
        return p;
    }
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace engine
