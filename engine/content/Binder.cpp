/*
 * Resolves text from content into objects and into handlers bound to their targets. findHandlers()
 * splits a list of calls; findCall() separates each argument and checks it against what the
 * handler takes; findMethod() picks the object, the class and the handler. Unless the text names
 * an object, the search starts at the binder's own and widens outwards. Names that cannot be
 * resolved throw an Error.
 */
#include "engine/content/Binder.h"

#include "engine/content/Values.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

const HandlerInfo kSetActive{"setActive", HandlerInfo::Takes::Value,
                             [](Entity& target, const Argument& argument) {
                                 // findMethod() pairs this handler only with an Object, so the
                                 // cast holds.
                                 static_cast<Object&>(target).setActive(argument.text == "true");
                             },
                             [](std::string_view text) {
                                 bool value;
                                 parseValue(value, text);
                             }};

/// What `match` gives for the first object in `tree`, leaving out the branch `searched`.
template <class Match>
auto searchBelow(Object& tree, const Object* searched, Match& match) -> decltype(match(tree)) {
    // Depth first: the object itself, then its children in order, and the first match wins. Only a
    // direct child can be `searched`, so the recursion passes null.
    auto* found = match(tree);
    for (int i = 0; !found && i < tree.childCount(); ++i)
        if (&tree.child(i) != searched)
            found = searchBelow(tree.child(i), nullptr, match);
    return found;
}

template <class Match>
auto searchOutward(Object* from, Match match) -> decltype(match(*from)) {
    // Each step up covers the parent and its other branches, without repeating the one just done.
    // For a button on a page, that is the button's branch, then the page and the button's
    // siblings, then whatever holds the page. `searched` must take the old `from` before it moves
    // up.
    for (const Object* searched = nullptr; from; searched = from, from = from->parent().get())
        if (auto* found = searchBelow(*from, searched, match))
            return found;
    return nullptr;
}

Component* componentOn(Object& object, const ComponentType& type) {
    for (Component& component : object.components())
        if (component.type().isA(type))
            return &component;
    return nullptr;
}

/// An ancestor's component comes before any other: a button means the page that it is on.
Component& nearestComponent(Object* from, const ComponentType& type, bool onlyBelow) {
    auto match = [&](Object& each) { return componentOn(each, type); };
    // The walk begins at `from` itself, so its own component wins over an ancestor's. A search
    // confined below a named object skips the walk.
    for (Object* above = onlyBelow ? nullptr : from; above; above = above->parent().get())
        if (Component* found = match(*above))
            return *found;
    Component* found = onlyBelow ? searchBelow(*from, nullptr, match) : searchOutward(from, match);
    if (!found)
        throw Error("there is no {} in reach", type.name());
    return *found;
}

/// Cuts `text` at the separator and returns the front; empty when there is no separator.
std::string_view takeUpTo(std::string_view& text, char separator) {
    // "Door:Hinge.open" cut at ':' returns "Door" and leaves "Hinge.open". Without a separator
    // `text` stays whole, which lets callers treat the front as optional.
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {};
    return std::exchange(text, text.substr(at + 1)).substr(0, at);
}

BoundHandler findMethod(const Binder& binder, std::string_view text) {
    const std::string_view objectName = takeUpTo(text, ':');
    // Naming an object also confines the class search to that object's branch; without a name it
    // may go outwards.
    Object* from = objectName.empty() ? binder.object : &binder.findObject(objectName);
    if (text == kSetActive.name)
        return {from, &kSetActive};
    const std::string_view className = takeUpTo(text, '.');
    const ComponentType* type = ComponentType::named(className);
    if (!type)
        throw Error("there is no class \"{}\"", className);
    Component& target = nearestComponent(from, *type, !objectName.empty());
    const HandlerInfo* handler = target.type().findHandler(text);
    if (!handler)
        throw Error("{} has no handler {}", className, text);
    return {target, handler};
}

BoundHandler findCall(const Binder& binder, std::string_view text, bool eventHasValue) {
    const bool hasArgument = text.ends_with(')');
    // For "setActive(true)" this cuts `text` down to "true)" and passes on "setActive"; the
    // closing bracket is removed further down.
    BoundHandler bound = findMethod(binder, hasArgument ? takeUpTo(text, '(') : text);
    const HandlerInfo::Takes takes = bound.handler->takes;
    if (!hasArgument) {
        // A handler that takes a value may get it from the event instead of the text. One that
        // takes an object needs it written out.
        bound.takesPayload = takes == HandlerInfo::Takes::Value && eventHasValue;
        if (takes != HandlerInfo::Takes::Nothing && !bound.takesPayload)
            throw Error("{} needs an argument", bound.handler->name);
        return bound;
    }
    text.remove_suffix(1);
    if (takes == HandlerInfo::Takes::Nothing)
        throw Error("{} takes no argument", bound.handler->name);
    // The argument is resolved or checked while binding, before any event calls the handler.
    if (takes == HandlerInfo::Takes::Object)
        bound.argument.object = binder.findObject(text);
    else
        bound.handler->checkValue(bound.argument.text = text);
    return bound;
}

} // namespace

// Only the first name is searched for outwards, and it may match the start itself; later ones are
// looked up with find() on the object before. "../Door" thus means a Door found from the parent,
// and "./Door" one found from the start.
Object& Binder::findObject(std::string_view path) const {
    if (path.starts_with('@'))
        return library.loadTemplate(path.substr(1));
    Object* found = object;
    bool isFirst = true;
    for (const std::string_view name : split(path, '/')) {
        // Once a step fails, the rest are skipped and the error below reports the whole path.
        if (!found || name == ".")
            ;
        else if (name == "..")
            found = found->parent().get();
        else if (!isFirst)
            found = found->find(name).get();
        else
            found = searchOutward(found, [&](Object& o) { return o.name == name ? &o : nullptr; });
        isFirst = false;
    }
    if (!found || path.empty())
        throw Error("there is no object named \"{}\"", path);
    return *found;
}

std::vector<BoundHandler> Binder::findHandlers(std::string_view text, bool eventHasValue) const {
    std::vector<BoundHandler> handlers;
    // Blank calls are skipped, so a trailing semicolon does no harm and blank text gives an empty
    // list. The handlers keep the order of the text.
    for (const std::string_view call : split(text, ';'))
        if (!trim(call).empty())
            handlers.push_back(findCall(*this, trim(call), eventHasValue));
    return handlers;
}

} // namespace engine
