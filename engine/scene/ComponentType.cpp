/*
 * Holds what is known of component classes at run time. Each class has one static ComponentType,
 * made by of(), and registerAs links it to its base and enters it in a registry by name. Searches
 * for fields and handlers start at the class itself and climb through base_.
 */
#include "engine/scene/ComponentType.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::string_view, const ComponentType*>& registry() {
    // A local static is built on first use, so static initializers in other files can register in
    // any order.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

// The pointer stays good while entries are added, because push_back on a deque does not move its
// elements.
template <class Info>
const Info* findNamed(const std::deque<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

std::string readableName(const std::type_info& type) {
    // The demangled name comes from malloc, so free must release it. On failure it is null, and
    // the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

ComponentType::ComponentType(const std::type_info& type, Factory factory,
                             std::array<bool, kHookCount> hooks)
    : name_(readableName(type)), factory_(factory), hooks_(hooks) {}

const ComponentType* ComponentType::named(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

bool ComponentType::isA(const ComponentType& other) const {
    return this == &other || (base_ && base_->isA(other));
}

std::unique_ptr<Component> ComponentType::create() const {
    // The factory gives null for a class that cannot be default constructed, such as an abstract
    // one.
    std::unique_ptr<Component> component(factory_());
    if (!component)
        throw Error("{} is only a base class", name_);
    return component;
}

const FieldInfo* ComponentType::findField(std::string_view name) const {
    const FieldInfo* own = findNamed(fields_, name);
    // An entry of the class itself hides one of the same name in a base.
    return own || !base_ ? own : base_->findField(name);
}

const HandlerInfo* ComponentType::findHandler(std::string_view name) const {
    const HandlerInfo* own = findNamed(handlers_, name);
    return own || !base_ ? own : base_->findHandler(name);
}

void ComponentType::registerAs(std::string_view name, const ComponentType& base) {
    // Assigned before the registry entry is made, because the key there is a view of name_.
    name_ = name;
    base_ = &base;
    if (!registry().emplace(name_, this).second)
        throw Error("two component classes are named {}", name);
}

} // namespace engine
