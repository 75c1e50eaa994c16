#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Entity;

/// Names an entity for its lifetime, and nothing after that.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    Entity* entity() const;
    bool operator==(const Handle&) const = default;
};

/// What a Ref can point to: an object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle handle() const { return handle_; }

protected:
    Entity();

private:
    friend struct Handle;
    friend class Cloner;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
    };
    struct Table;
    static const Slot* slots_;

    Handle handle_;
    mutable Entity* twin_ = nullptr; ///< This entity's copy, while its tree is being cloned.
};

inline Entity* Handle::entity() const {
    const Entity::Slot& slot = Entity::slots_[index];
    return slot.generation == generation ? slot.entity : nullptr;
}

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

/// A checked reference: it reads as empty once its target is destroyed, and using an empty one
/// throws. Store these, never pointers. T may be incomplete where the Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->handle() : Handle()) {}
    Ref(T& target) : handle_(target.handle()) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    T* get() const { return static_cast<T*>(handle_.entity()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target)
            throwEmptyRef(typeid(T*));
        return target;
    }

    explicit operator bool() const { return handle_.entity() != nullptr; }
    bool operator==(const Ref& other) const { return handle_.entity() == other.handle_.entity(); }

    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

} // namespace engine
