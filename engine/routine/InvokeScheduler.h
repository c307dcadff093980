#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// Delayed calls by method name. They count scaled time, fire in due order at most once per frame
// each, fire while the host is inactive, and are dropped once the host is destroyed.
class InvokeScheduler {
public:
    // period < 0 calls once.
    void Add(Component* host, std::string_view name, float delay, float period);
    // name == nullptr cancels every call of the host.
    void Cancel(const Component* host, const std::string_view* name);
    bool IsInvoking(const Component* host, const std::string_view* name) const;
    void RunDue();
    void Clear() { calls.clear(); }
    std::size_t PendingCount() const { return calls.size(); }

private:
    // Each name is kept once for the scheduler's life: a call holds it by pointer, so adding,
    // running and cancelling calls builds no string.
    const std::string* Intern(std::string_view name);
    const std::string* Find(std::string_view name) const;
    struct Call {
        Component* host;
        std::shared_ptr<LifeToken> hostLife;
        const std::string* name;
        double due;
        float period;
        unsigned long long seq;
        bool cancelled = false;
    };
    std::set<std::string, std::less<>> names;
    std::vector<Call> calls;
    std::vector<std::size_t> dueScratch;
    unsigned long long nextSeq = 0;
};

}  // namespace engine
