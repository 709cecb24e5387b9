#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

/// Raised when code touches an object or component that is not there, or no longer.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What objects and components share: a life that can end before their memory does.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { *alive_ = false; }

    bool isDestroyed() const { return !*alive_; }

protected:
    Entity() = default;

private:
    template <class>
    friend class Ref;
    friend class World;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwMissing(bool destroyed);

/// A handle that knows when its object or component is gone: it then tests as false, and using it raises
/// MissingObject. It owns nothing, so handles may point at each other freely. Fields and captures hold these; a plain
/// reference or pointer is good for the current frame only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Entity*>(target)->alive_ : nullptr) {}
    template <class U>
    requires std::derived_from<U, Entity> && std::convertible_to<U*, T*> Ref(U& target)
        : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.get()), alive_(other.alive_) {}

    explicit operator bool() const { return alive_ && *alive_; }
    T* get() const { return *this ? target_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) throwMissing(alive_ != nullptr);
        return target_;
    }

    /// All absent handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

class Object;
class Component;
using ObjectRef = Ref<Object>;

}  // namespace engine
