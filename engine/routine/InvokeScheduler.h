#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// Delayed calls by method name. They count scaled time, fire in due order at most once per frame
// each, fire while the host is inactive, and are dropped once the host is destroyed.
class InvokeScheduler {
public:
    // period < 0 calls once.
    void Add(Component* host, const std::string& name, float delay, float period);
    // name == nullptr cancels every call of the host.
    void Cancel(const Component* host, const std::string* name);
    bool IsInvoking(const Component* host, const std::string* name) const;
    void RunDue();
    void Clear() { calls.clear(); }
    std::size_t PendingCount() const { return calls.size(); }

private:
    struct Call {
        Component* host;
        std::shared_ptr<LifeToken> hostLife;
        std::string name;
        double due;
        float period;
        unsigned long long seq;
        bool cancelled = false;
    };
    std::vector<Call> calls;
    std::vector<std::size_t> dueScratch;
    std::string nameScratch;
    unsigned long long nextSeq = 0;
};

}  // namespace engine
