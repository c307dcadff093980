#include "engine/routine/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

const std::string* InvokeScheduler::Intern(std::string_view name) {
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return &*it;
}

const std::string* InvokeScheduler::Find(std::string_view name) const {
    auto it = names.find(name);
    return it == names.end() ? nullptr : &*it;
}

void InvokeScheduler::Add(Component* host, std::string_view name, float delay, float period) {
    if (!host || !host->IsAlive()) return;
    const double now = Runtime::Current().time.time;
    calls.push_back(Call{host, host->LifeHandle(), Intern(name), now + std::max(0.0f, delay), period, nextSeq++});
}

void InvokeScheduler::Cancel(const Component* host, const std::string_view* name) {
    const std::string* key = name ? Find(*name) : nullptr;
    if (name && !key) return;  // a name never added has no call
    for (Call& c : calls)
        if (c.host == host && (!key || c.name == key)) c.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* host, const std::string_view* name) const {
    const std::string* key = name ? Find(*name) : nullptr;
    if (name && !key) return false;
    for (const Call& c : calls)
        if (!c.cancelled && c.hostLife->alive && c.host == host && (!key || c.name == key)) return true;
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
        // Kept by the scheduler, so it stays put while the call adds calls and the list moves.
        const std::string& name = *it->name;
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
