#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <new>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Object.h"

namespace engine {

// Token of one subscription; pass it back to Unsubscribe.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
inline std::uint64_t NextSubscriptionId() {
    static std::uint64_t next = 0;
    return ++next;
}

// The handler lists of the raises running on this thread, one per nesting depth.
struct RaiseSnapshots {
    std::vector<std::vector<std::shared_ptr<void>>> levels;
    std::size_t depth = 0;
    // Never destroyed: a static's destructor may still raise an event.
    static RaiseSnapshots& Get() {
        thread_local RaiseSnapshots* snapshots = new RaiseSnapshots();
        return *snapshots;
    }
};
}  // namespace detail

// A list of handlers run in subscription order. A handler bound to an owner is dropped once the
// owner is destroyed, so no hub calls into a dead object. Subscribing or unsubscribing while the
// event is being raised is safe: handlers added during a raise run from the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler fn) { return Add(std::move(fn), nullptr); }
    Subscription Subscribe(const Object* owner, Handler fn) {
        return Add(std::move(fn), owner ? owner->LifeHandle() : nullptr);
    }
    // A method of the owner as the handler, dropped with the owner: Subscribe(this, &Crab::RespawnCheck).
    // The method is kept in the subscription's own room, so the handler holds two pointers and
    // needs no block of its own.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> Subscription Subscribe(C* owner, M method) {
        static_assert(sizeof(M) <= sizeof(Entry::room) && alignof(M) <= alignof(Entry),
                      "a method pointer fits a subscription's room");
        auto e = NewEntry(owner ? static_cast<const Object*>(owner)->LifeHandle() : nullptr);
        const M* m = ::new (static_cast<void*>(e->room)) M(method);
        e->fn = [owner, m](Args... args) { std::invoke(*m, owner, args...); };
        return Push(std::move(e));
    }
    void Unsubscribe(Subscription& s) {
        for (auto& h : handlers)
            if (h->id == s.id) h->removed = true;
        Compact();
        s.id = 0;
    }
    void Unsubscribe(const Subscription& s) {
        Subscription copy = s;
        Unsubscribe(copy);
    }
    // Drops every handler bound to this owner.
    void UnsubscribeOwner(const Object* owner) {
        for (auto& h : handlers)
            if (h->owner && h->owner == owner->LifeHandle()) h->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& h : handlers) h->removed = true;
        handlers.clear();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& h : handlers)
            if (Live(*h)) ++n;
        return n;
    }
    // Runs the handlers of a snapshot of the list, so those added meanwhile wait for the next raise
    // and the entries live on until the raise ends, even if a handler ends the event itself. The
    // snapshot is kept per nesting depth with its room, so a raise allocates nothing.
    void Raise(Args... args) const {
        detail::RaiseSnapshots& snapshots = detail::RaiseSnapshots::Get();
        const std::size_t depth = snapshots.depth;
        if (snapshots.levels.size() <= depth) snapshots.levels.resize(depth + 1);
        snapshots.levels[depth].assign(handlers.begin(), handlers.end());
        ++snapshots.depth;
        struct Done {
            detail::RaiseSnapshots& s;
            std::size_t depth;
            ~Done() {
                s.levels[depth].clear();
                --s.depth;
            }
        } done{snapshots, depth};
        const std::size_t n = snapshots.levels[depth].size();
        for (std::size_t i = 0; i < n; ++i) {
            auto* h = static_cast<Entry*>(snapshots.levels[depth][i].get());
            if (Live(*h)) h->fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        std::uint64_t id = 0;
        Handler fn;
        std::shared_ptr<LifeToken> owner;
        bool removed = false;
        alignas(void*) unsigned char room[16];  // a subscribed method's pointer
    };
    static bool Live(const Entry& e) { return !e.removed && (!e.owner || e.owner->alive); }
    // Subscriptions come from the block pool, so subscribing in play allocates nothing.
    static std::shared_ptr<Entry> NewEntry(std::shared_ptr<LifeToken> owner) {
        auto e = std::allocate_shared<Entry>(PoolAllocator<Entry>());
        e->id = detail::NextSubscriptionId();
        e->owner = std::move(owner);
        return e;
    }
    Subscription Push(std::shared_ptr<Entry> e) {
        Compact();
        const std::uint64_t id = e->id;
        handlers.push_back(std::move(e));
        return Subscription{id};
    }
    Subscription Add(Handler fn, std::shared_ptr<LifeToken> owner) {
        auto e = NewEntry(std::move(owner));
        e->fn = std::move(fn);
        return Push(std::move(e));
    }
    void Compact() {
        std::erase_if(handlers, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    }
    std::vector<std::shared_ptr<Entry>> handlers;
};

}  // namespace engine
