#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct FieldOps;

/// What content passes to a handler: a value as text, or an object.
struct Argument {
    std::string text;
    Ref<Object> object;
};

struct FieldInfo {
    std::string_view name;
    void* (*address)(Component&);
    const FieldOps* ops;
    bool isRequired;
};

struct HandlerInfo {
    enum class Takes { Nothing, Value, Object };

    std::string_view name;
    Takes takes;
    void (*call)(Entity& target, const Argument&);
    /// Throws when the text is no value of the parameter's type.
    void (*checkValue)(std::string_view);
};

/// The name of a type as the source spells it.
std::string readableName(const std::type_info& type);

/// What the engine knows of a component class. COMPONENT (engine/content/Register.h) gives it the
/// name, fields and handlers that content uses.
class ComponentType {
public:
    template <class T>
    static ComponentType& of();
    /// The registered class of that name, or null.
    static const ComponentType* named(std::string_view name);

    std::string_view name() const { return name_; }
    bool wants(Hook hook) const { return hooks_[size_t(hook)]; }
    bool isA(const ComponentType& other) const;
    std::unique_ptr<Component> create() const;

    /// These three include what the base classes list.
    const FieldInfo* findField(std::string_view name) const;
    const HandlerInfo* findHandler(std::string_view name) const;
    template <class Visit>
    void forEachField(Visit&& visit) const {
        if (base_)
            base_->forEachField(visit);
        for (const FieldInfo& field : fields_)
            visit(field);
    }

    void registerAs(std::string_view name, const ComponentType& base);
    void add(const FieldInfo& field) { fields_.push_back(field); }
    void add(const HandlerInfo& handler) { handlers_.push_back(handler); }

private:
    using Factory = Component* (*)();
    using Call = void (Component::*)();

    ComponentType(const std::type_info& type, Factory factory, std::array<bool, kHookCount> hooks);

    std::string name_;
    Factory factory_;
    std::array<bool, kHookCount> hooks_;
    const ComponentType* base_ = nullptr;
    std::deque<FieldInfo> fields_;
    std::deque<HandlerInfo> handlers_;
};

template <class T>
ComponentType& ComponentType::of() {
    constexpr Factory factory = []() -> Component* {
        if constexpr (std::is_default_constructible_v<T>)
            return new T;
        else
            return nullptr;
    };
    // A hook that T leaves alone is still a public member of Component.
    static ComponentType type(typeid(T), factory,
                              {!requires { requires std::is_same_v<decltype(&T::onStep), Call>;
}
, !requires { requires std::is_same_v<decltype(&T::onFrame), Call>; },
    !requires { requires std::is_same_v<decltype(&T::onLateFrame), Call>; }
} // namespace engine
);
return type;
}

} // namespace engine
