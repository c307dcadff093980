#include "engine/routine/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

void InvokeScheduler::Add(Component* host, const std::string& name, float delay, float period) {
    if (!host || !host->IsAlive()) return;
    const double now = Runtime::Current().time.time;
    calls.push_back(Call{host, host->LifeHandle(), name, now + std::max(0.0f, delay), period, nextSeq++});
}

void InvokeScheduler::Cancel(const Component* host, const std::string* name) {
    for (Call& c : calls)
        if (c.host == host && (!name || c.name == *name)) c.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* host, const std::string* name) const {
    for (const Call& c : calls)
        if (!c.cancelled && c.hostLife->alive && c.host == host && (!name || c.name == *name)) return true;
    return false;
}

void InvokeScheduler::RunDue() {
    const double now = Runtime::Current().time.time;
    // Calls added while running wait for a later frame, so a zero-delay self-reschedule cannot spin.
    // A list kept across frames, so a frame of due calls allocates nothing; the numbers tell any two
    // calls apart, so a plain sort gives the stable order.
    std::vector<std::size_t>& due = dueScratch;
    due.clear();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (!calls[i].cancelled && calls[i].due <= now + 1e-9) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        if (calls[a].due != calls[b].due) return calls[a].due < calls[b].due;
        return calls[a].seq < calls[b].seq;
    });
    // Nothing is erased until the end, so an index still names its call after callbacks add more.
    for (std::size_t i : due) {
        Call* it = &calls[i];
        if (it->cancelled) continue;
        if (!it->hostLife->alive || it->host->Engine().destroyed || it->host->Engine().pendingDestroy) {
            it->cancelled = true;
            continue;
        }
        Component* host = it->host;
        // The list may move while the call adds to it; the name is copied into room kept across
        // frames, so a long name costs no allocation either.
        std::string& name = nameScratch;
        name.assign(it->name);
        if (it->period > 0) {
            it->due += it->period;
            if (it->due <= now) it->due = now + it->period;
        } else {
            it->cancelled = true;
        }
        Runtime::Guard(host, name.c_str(), [&] { host->CallMethod(name); });
    }
    calls.erase(
        std::remove_if(calls.begin(), calls.end(), [](const Call& c) { return c.cancelled || !c.hostLife->alive; }),
        calls.end());
}

}  // namespace engine
