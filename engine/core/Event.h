#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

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
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> Subscription Subscribe(C* owner, M method) {
        return Subscribe(owner, [owner, method](Args... args) { std::invoke(method, owner, args...); });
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
    void Raise(Args... args) const {
        auto snapshot = handlers;
        for (auto& h : snapshot)
            if (Live(*h)) h->fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        std::uint64_t id;
        Handler fn;
        std::shared_ptr<LifeToken> owner;
        bool removed = false;
    };
    static bool Live(const Entry& e) { return !e.removed && (!e.owner || e.owner->alive); }
    Subscription Add(Handler fn, std::shared_ptr<LifeToken> owner) {
        Compact();
        auto e = std::make_shared<Entry>();
        e->id = detail::NextSubscriptionId();
        e->fn = std::move(fn);
        e->owner = std::move(owner);
        handlers.push_back(e);
        return Subscription{e->id};
    }
    void Compact() {
        std::erase_if(handlers, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    }
    std::vector<std::shared_ptr<Entry>> handlers;
};

}  // namespace engine
