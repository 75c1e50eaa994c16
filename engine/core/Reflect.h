#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

/// Names for enumerators and record fields, so that content files and JSON can refer to them.

/// Declares a scoped enumeration whose values know their names: ENUM(Theme, Day, Night = 4).
/// It must stand at namespace scope.
#define ENUM(Name, ...)                                                                            \
    enum class Name { __VA_ARGS__ };                                                               \
    [[maybe_unused]] inline std::span<const ::engine::Enumerator> enumeratorsOf(Name) {            \
        static const auto list = ::engine::parseEnumerators(#__VA_ARGS__);                         \
        return list;                                                                               \
    }

/// Lists the fields of a plain struct, in order. It follows the struct, in the same namespace.
#define RECORD(Name, ...)                                                                          \
    template <class Visit>                                                                         \
    void visitFieldsOf(std::type_identity<Name>, [[maybe_unused]] auto& record,                    \
                       [[maybe_unused]] Visit&& visit) {                                           \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__)                                           \
    }

#define ENGINE_VISIT_FIELD(field) visit(std::string_view(#field), record.field);

// Applies a macro to each of up to 86 arguments.
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_SCAN(ENGINE_EACH(macro, __VA_ARGS__)))
#define ENGINE_EACH(macro, first, ...)                                                             \
    macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_PARENS ()
#define ENGINE_SCAN(...) ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(__VA_ARGS__))))
#define ENGINE_SCAN16(...) ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(__VA_ARGS__))))
#define ENGINE_SCAN4(...) ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(__VA_ARGS__))))
#define ENGINE_SCAN1(...) __VA_ARGS__

namespace engine {

struct Enumerator {
    std::string_view name;
    int value;
};

/// Reads "A, B = 4, C". The names point into `declaration`.
std::vector<Enumerator> parseEnumerators(std::string_view declaration);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { enumeratorsOf(value); };

template <class T>
concept Record = requires(T& record) {
    visitFieldsOf(std::type_identity<std::remove_const_t<T>>(), record,
                  [](std::string_view, auto&) {});
};

/// Calls `visit(name, field)` for each listed field.
template <Record T, class Visit>
void visitFields(T& record, Visit&& visit) {
    visitFieldsOf(std::type_identity<std::remove_const_t<T>>(), record, visit);
}

/// The enumerator's name; empty for a value that has none.
template <NamedEnum E>
std::string_view nameOf(E value) {
    for (const Enumerator& each : enumeratorsOf(value))
        if (each.value == int(value))
            return each.name;
    return {};
}

template <NamedEnum E>
std::optional<E> enumNamed(std::string_view name) {
    for (const Enumerator& each : enumeratorsOf(E{}))
        if (each.name == name)
            return E(each.value);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> valuesOf() {
    std::vector<E> values;
    for (const Enumerator& each : enumeratorsOf(E{}))
        values.push_back(E(each.value));
    return values;
}

} // namespace engine
