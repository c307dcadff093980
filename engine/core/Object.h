#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Shared between an engine object and every handle to it; outlives the object.
struct LifeToken {
    bool alive = true;
};

// Thrown when a dead handle is used; the loop catches it and logs it.
class DeadObject : public std::runtime_error {
public:
    explicit DeadObject(const std::string& what) : std::runtime_error(what) {}
};

class Object {
public:
    // The token is made right after the object, so the two sit close together in memory: objects
    // and their tokens taken from a pool, apart, made the frame slower, not faster.
    Object() : life(std::make_shared<LifeToken>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<LifeToken>& LifeHandle() const { return life; }
    int GetInstanceID() const { return instanceId; }

protected:
    std::shared_ptr<LifeToken> life;
    int instanceId = NextInstanceId();

private:
    static int NextInstanceId() {
        static int next = 0;
        return ++next;
    }
};

// A weak handle to an engine object. A destroyed object compares as absent, like a null;
// dereferencing a dead handle throws DeadObject instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr(p), token(p ? p->LifeHandle() : nullptr) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr(other.Raw()), token(other.Token()) {}

    bool IsAlive() const { return ptr && token && token->alive; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    // The object if alive, else nullptr; for use within the current call only.
    T* Get() const { return IsAlive() ? ptr : nullptr; }
    void Reset() {
        ptr = nullptr;
        token.reset();
    }

    // Identity comparison; two dead handles to different objects still differ, a dead one equals null.
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        if (!IsAlive() && !o.IsAlive()) return true;
        return static_cast<const void*>(ptr) == static_cast<const void*>(o.Raw()) && IsAlive() == o.IsAlive();
    }
    bool operator==(const T* p) const { return p ? (IsAlive() && ptr == p) : !IsAlive(); }

    T* Raw() const { return ptr; }
    const std::shared_ptr<LifeToken>& Token() const { return token; }

private:
    T& Checked() const {
        if (!IsAlive()) throw DeadObject("Tried to use an object that has been destroyed or was never set");
        return *ptr;
    }
    T* ptr = nullptr;
    std::shared_ptr<LifeToken> token;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

}  // namespace engine
