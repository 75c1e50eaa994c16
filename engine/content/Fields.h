/*
 * Reads content into C++ fields, and fills, copies and tests those fields through untyped
 * pointers. The templates in `fields` choose their work at compile time from the kind of field,
 * and call one another for list entries and record members. kFieldOps<T> wraps them in a table of
 * functions that a field's description can point to, while loadRecord uses readElement directly.
 * Names are looked up through the Binder, and the Node being read adds its place to an error.
 */
#pragma once

#include "engine/content/Binder.h"
#include "engine/content/Node.h"
#include "engine/scene/Cloner.h"

namespace engine {

/// What the engine can do with a field of some type, with the type erased.
struct FieldOps {
    const std::type_info& type;
    void (*parse)(void* field, std::string_view text, const Binder&);
    void (*readElement)(void* field, const Node& element, const Binder&);
    /// For a reference that content does not set: takes what bears its name below `scope`.
    void (*bindByName)(void* field, std::string_view name, Object& scope);
    void (*copy)(void* to, const void* from);
    bool (*isSet)(const void* field);
};

namespace fields {

template <class T, template <class...> class Kind>
inline constexpr bool kIs = false;
template <template <class...> class Kind, class... Args>
inline constexpr bool kIs<Kind<Args...>, Kind> = true;

template <class T>
struct TargetOf {};
template <class T>
struct TargetOf<Ref<T>> {
    using Type = T;
};

/// A type whose text must be looked up supplies `parseField(T&, std::string_view, const Binder&)`.
template <class T>
void parse(T& field, std::string_view text, const Binder& binder) {
    if constexpr (requires { parseField(field, text, binder); }) {
        parseField(field, text, binder);
    } else if constexpr (kIs<T, std::vector>) {
        // An attribute gives the whole list, so earlier entries go; readElement below appends
        // instead.
        field.clear();
        for (const std::string_view entry : splitList(text, kHoldsBlanks<typename T::value_type>)) {
            typename T::value_type value{};
            parse(value, entry, binder);
            field.push_back(std::move(value));
        }
    } else if constexpr (kIs<T, Ref>) {
        using Target = TargetOf<T>::Type;
        field = text == "none" ? T() : Binder::part<Target>(binder.findObject(text));
    } else if constexpr (kIs<T, std::shared_ptr>) {
        field = text == "none" ? T() : binder.library.load<typename T::element_type>(text);
    } else if constexpr (kIs<T, Event>) {
        field.handlers = binder.findHandlers(text, !std::is_same_v<T, Event<>>);
    } else if constexpr (Record<T> && !PlainValue<T>) {
        throw Error("a record is written as an element, not as an attribute");
    } else {
        parseValue(field, text);
    }
}

/// An element adds one entry to a list. A record's fields are its attributes and child elements;
/// any other value is its attribute "value".
template <class T>
void readElement(T& field, const Node& element, const Binder& binder) {
    if constexpr (kIs<T, std::vector>) {
        typename T::value_type value{};
        readElement(value, element, binder);
        field.push_back(std::move(value));
    } else if constexpr (Record<T>) {
        // Finds a member by comparing names at run time. The action is a generic lambda because
        // the members that visitFields passes differ in type.
        const auto withField = [&](std::string_view wanted, auto&& action) {
            bool isKnown = false;
            visitFields(field, [&](std::string_view name, auto& member) {
                if (name == wanted) {
                    isKnown = true;
                    element.explain(name, [&] { action(member); });
                }
            });
            // An element may carry a name that its record has no field for; other unknown names
            // fail, which catches misspellings.
            if (!isKnown && wanted != "name")
                element.fail(fmt::format("<{}> has no field {}", element.tag, wanted));
        };
        for (const Node::Attribute& each : element.attributes)
            withField(each.name, [&](auto& member) { parse(member, each.value, binder); });
        for (const Node& child : element.children)
            withField(child.tag, [&](auto& member) { readElement(member, child, binder); });
    } else {
        element.explain(element.tag, [&] { parse(field, element.get("value"), binder); });
    }
}

// Does nothing for types without references. A string has a value_type too, but TargetOf<char> has
// no Type, so it is not taken for a list of references.
template <class T>
void bindByName(T& field, std::string_view name, Object& scope) {
    if constexpr (kIs<T, Ref>) {
        if (const Ref<Object> found = scope.find(name))
            field = Binder::part<typename TargetOf<T>::Type>(*found);
    } else if constexpr (requires { typename TargetOf<typename T::value_type>::Type; }) {
        // Collects every object so named in the tree, not just one. Entries are appended, so what
        // the list held before stays.
        scope.forEachInTree([&](Object& each) {
            if (each.name == name)
                field.push_back(
                    Binder::part<typename TargetOf<typename T::value_type>::Type>(each));
        });
    }
}

template <class T>
void remap(T& field) {
    if constexpr (kIs<T, Ref>) {
        field = Cloner::remap(field);
    } else if constexpr (kIs<T, Event>) {
        // The assignment in kFieldOps has copied the whole event, so this strips the listeners
        // from the copy; the handlers stay and are pointed at new targets.
        field.removeListeners();
        for (BoundHandler& bound : field.handlers) {
            remap(bound.target);
            remap(bound.argument.object);
        }
    } else if constexpr (kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
        // std::vector<bool> is left out above because its entries are proxies, which auto& cannot
        // bind to.
        for (auto& entry : field)
            remap(entry);
    } else if constexpr (Record<T>) {
        visitFields(field, [](std::string_view, auto& member) { remap(member); });
    }
}

// Numbers and other types without empty() count as set, so marking one as required demands nothing
// of the content.
template <class T>
bool isSet(const T& field) {
    if constexpr (kIs<T, Ref> || kIs<T, std::shared_ptr>)
        return bool(field);
    else if constexpr (requires { field.empty(); })
        return !field.empty();
    else
        return true;
}

} // namespace fields

// The casts are unchecked, so each void pointer must lead to a field of exactly type T. The
// lambdas capture nothing, which lets them become plain function pointers.
template <class T>
inline constexpr FieldOps kFieldOps{
    typeid(T),
    [](void* field, std::string_view text, const Binder& binder) {
        fields::parse(*static_cast<T*>(field), text, binder);
    },
    [](void* field, const Node& element, const Binder& binder) {
        fields::readElement(*static_cast<T*>(field), element, binder);
    },
    [](void* field, std::string_view name, Object& scope) {
        fields::bindByName(*static_cast<T*>(field), name, scope);
    },
    [](void* to, const void* from) {
        // The assignment comes first and yields the destination, which remap then corrects in
        // place; the source stays untouched.
        fields::remap(*static_cast<T*>(to) = *static_cast<const T*>(from));
    },
    [](const void* field) { return fields::isSet(*static_cast<const T*>(field)); },
};

/// All that `load` needs for an asset that is a RECORD without a baker.
template <Record T>
Asset<T> loadRecord(const AssetSource& source) {
    auto record = std::make_shared<T>();
    fields::readElement(*record, Node::fromBytes(source.bytes), Binder{source.library});
    return record;
}

} // namespace engine
