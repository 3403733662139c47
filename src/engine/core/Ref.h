#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace rt {

class Instance;

namespace detail {

struct Slot {
    Instance* instance = nullptr;
    std::uint32_t generation = 1;
};

/// One table for the process, so that a `Ref` left over from an earlier engine is simply dead. Main thread only.
inline constinit std::vector<Slot> slots;

struct Handle {
    std::uint32_t slot = 0, generation = 0;

    Instance* Find() const {
        return generation != 0 && slots[slot].generation == generation ? slots[slot].instance : nullptr;
    }
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can name: an object, a component or an asset.
class Instance {
public:
    Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    /// Unique within a run, and larger for what was made later.
    int EngineId() const { return engineId_; }
    /// False once destroyed; the memory lasts until the frame is over.
    bool IsAlive() const { return handle_.Find() != nullptr; }

protected:
    /// Makes every `Ref` to this false.
    void Expire();

private:
    template <class>
    friend class Ref;

    detail::Handle handle_;
    int engineId_;
};

/// A reference that knows when its target is gone: it is false then, and throws when used.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) requires std::is_convertible_v<U*, T*> : handle_(HandleOf(target)) {}
    template <class U>
    Ref(U& target) requires std::is_convertible_v<U*, T*> : handle_(HandleOf(&target)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : handle_(other.handle_) {}

    explicit operator bool() const { return handle_.Find() != nullptr; }
    /// Whether it was never given a target. A `Ref` whose target is gone is false, but not null.
    bool IsNull() const { return handle_.generation == 0; }
    /// The target or null. The pointer must not outlive the call that asked for it.
    T* Get() const { return static_cast<T*>(handle_.Find()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowDeadRef(typeid(T));
        return *target;
    }

    /// The target as a `U`, or nothing when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(handle_.Find());
    }

    /// Equal when both name the same live target, or neither names any.
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_.Find() == b.handle_.Find(); }

private:
    template <class>
    friend class Ref;

    static detail::Handle HandleOf(const Instance* target) { return target ? target->handle_ : detail::Handle{}; }

    detail::Handle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
requires std::is_base_of_v<Instance, T> Ref(T&)
->Ref<T>;

}  // namespace rt
