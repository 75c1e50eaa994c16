/*
 * Describes component classes to the content reader through macros. COMPONENT defines a static
 * object whose constructor registers the class under its base, then runs the body written after
 * the macro. In that body FIELDS, REQUIRED and HANDLERS add a FieldInfo or HandlerInfo for each
 * name, using the `type` and `Self` that the describing struct supplies, so they do not work
 * elsewhere.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Layers.h"

/// Makes a component class known to content, under its name without namespaces. It stands in the
/// class's source file, inside its namespace, and names the nearest registered base class:
///
///     COMPONENT(PauseMenuPopup, UISystem::Popup) {
///         REQUIRED(scoreText);   // references, assets and lists that content must set
///         FIELDS(speed, icon);   // whatever else content may set; a copy takes exactly these two
///         HANDLERS(Resume, Quit); // public methods with at most one parameter
///     }
#define COMPONENT(Class, Base)                                                                     \
    namespace {                                                                                    \
    struct Describe##Class {                                                                       \
        using Self = Class;                                                                        \
        static_assert(std::is_base_of_v<Base, Class>);                                             \
        ::engine::ComponentType& type = ::engine::ComponentType::of<Class>();                      \
        Describe##Class() {                                                                        \
            type.registerAs(#Class, ::engine::ComponentType::of<Base>());                          \
            describe();                                                                            \
        }                                                                                          \
        void describe();                                                                           \
    } const describe##Class;                                                                       \
    }                                                                                              \
    void Describe##Class::describe()

// The static_assert has no effect but to demand the semicolon after the macro.
#define FIELDS(...) ENGINE_FOR_EACH(ENGINE_OPTIONAL_FIELD, __VA_ARGS__) static_assert(true)
#define REQUIRED(...) ENGINE_FOR_EACH(ENGINE_REQUIRED_FIELD, __VA_ARGS__) static_assert(true)
#define HANDLERS(...) ENGINE_FOR_EACH(ENGINE_HANDLER, __VA_ARGS__) static_assert(true)

#define ENGINE_OPTIONAL_FIELD(name) type.add(::engine::describeField<&Self::name>(#name, false));
// Differs from an optional field in the flag alone, which makes a reference, asset or list that is
// still unset after binding an error.
#define ENGINE_REQUIRED_FIELD(name) type.add(::engine::describeField<&Self::name>(#name, true));
// The method goes in twice: as a template argument to be called, and as a function argument from
// which the class, result and parameter are deduced and the matching describeHandler is chosen.
#define ENGINE_HANDLER(name) type.add(::engine::describeHandler<&Self::name>(#name, &Self::name));

namespace engine {

template <auto member>
FieldInfo describeField(std::string_view name, bool isRequired) {
    // Calling the lambda with the member pointer deduces both types. For an inherited field, Class
    // is the base that declares it, and the cast below goes to that base.
    return [&]<class Class, class T>(T Class::*) {
        const auto address = [](Component& component) -> void* {
            return &(static_cast<Class&>(component).*member);
        };
        return FieldInfo{name, address, &kFieldOps<T>, isRequired};
    }(member);
}

template <auto method, class Class, class Result>
HandlerInfo describeHandler(std::string_view name, Result (Class::*)()) {
    return {name, HandlerInfo::Takes::Nothing,
            [](Entity& target, const Argument&) { (static_cast<Class&>(target).*method)(); }};
}

template <auto method, class Class, class Result, class Parameter>
HandlerInfo describeHandler(std::string_view name, Result (Class::*)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    // The wanted component is looked up at each call, on the object or below it, and part throws
    // if there is none. argument.object must be set by then.
    if constexpr (fields::kIs<Value, Ref>) {
        return {name, HandlerInfo::Takes::Object, [](Entity& target, const Argument& argument) {
                    using Target = fields::TargetOf<Value>::Type;
                    (static_cast<Class&>(target).*method)(Binder::part<Target>(*argument.object));
                }};
    } else {
        // Static, so that the lambdas below can use it without capturing it.
        static constexpr auto read = [](std::string_view text) {
            Value value{};
            parseValue(value, text);
            return value;
        };
        // The text is parsed anew at each call. The last function parses and drops the result, so
        // an argument can be tested without calling the method.
        return {name, HandlerInfo::Takes::Value,
                [](Entity& target, const Argument& argument) {
                    (static_cast<Class&>(target).*method)(read(argument.text));
                },
                [](std::string_view text) { read(text); }};
    }
}

} // namespace engine
