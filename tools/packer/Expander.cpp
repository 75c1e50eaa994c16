/*
 * Rewrites one top element into plain elements by walking its tree depth first. expand() tests the
 * condition, evaluates the element's own attributes with headOf(), and then handles a special tag,
 * replaces the use of a part by the part's children, or emits the element itself. A Context
 * carries scope, slots and depth down the recursion, while results are appended to the list passed
 * as out. One random source serves the whole walk, so the order of evaluation decides which draw
 * goes where.
 */
#include "tools/packer/Expander.h"

#include "engine/core/Bytes.h"
#include "engine/core/Strings.h"
#include "tools/packer/Expression.h"
#include "tools/packer/Functions.h"

#include <algorithm>

namespace packer {
namespace {

using engine::Node;

// Counts nested parts and places, and styles that use styles, but not nested elements.
constexpr int kDeepestNesting = 40;
constexpr int kMostRepeats = 10'000;

// An unnamed slot counts as named "", so asking for "" finds it.
bool hasSlot(const Node& node, std::string_view name) {
    return (node.tag == "slot" && node.get("name", std::string()) == name) ||
           std::ranges::any_of(node.children, [&](auto& child) { return hasSlot(child, name); });
}

/// Whether `node` hands its unnamed slot straight to a part that has the named one.
bool wrapsSlot(const Node& node, std::string_view name, const Sources& sources) {
    // If a part panel wraps its unnamed slot in a part frame, and frame has a slot title, then
    // panel accepts children for title. The search goes further inward when frame only wraps
    // another part.
    const Node* inner = sources.findPart(node.tag);
    const auto isUnnamedSlot = [](const Node& child) {
        return child.tag == "slot" && !child.find("name");
    };
    if (inner && std::ranges::any_of(node.children, isUnnamedSlot))
        return hasSlot(*inner, name) || wrapsSlot(*inner, name, sources);
    return std::ranges::any_of(node.children,
                               [&](auto& child) { return wrapsSlot(child, name, sources); });
}

// True for $x and ${x + 1}, false for $x $y and ${a}${b}.
bool isOneReference(std::string_view text) {
    return text.starts_with('$') &&
           (text.starts_with("${") ? text.find('}') == text.size() - 1
                                   : text.find_first_of("$ ", 1) == std::string_view::npos);
}

/// Unless a child names its slot, it goes to the part's unnamed slot; a component does not.
bool goesToSlot(const Node& child, const Node& part, const Sources& sources) {
    // Follows first children through lets and parts down to a plain tag, to learn what the part's
    // top element will be.
    const auto isObject = [&](const auto& self, const Node& node) -> bool {
        const Node* inner = node.tag == "let" ? &node : sources.findPart(node.tag);
        if (!inner || inner->children.empty())
            return node.tag == "object" || node.tag == "template";
        return self(self, inner->children.front());
    };
    // The slot test comes first: a slot that it finds is among the part's children, so children[0]
    // exists.
    return hasSlot(part, "") && (child.tag == "object" || !isObject(isObject, part.children[0]));
}

} // namespace

Expander::Nodes Expander::expand(const Sources& sources, const Sources::File& file,
                                 const Node& top) {
    // Seeded by name, so that editing one declaration leaves the others' draws alone.
    const std::string stem = engine::Path(file.name).stem();
    // Only the stem of the file enters the seed, so moving the file to another folder keeps its
    // draws, while renaming it changes them.
    Expander expander(sources, engine::hashBytes(stem + top.tag + top.get("name", std::string())));
    Nodes out;
    expander.expand(top, {sources.constants()}, out);
    return out;
}

void Expander::expand(const Node& node, const Context& context, Nodes& out) {
    if (context.depth > kDeepestNesting)
        node.fail("a part or place holds itself");
    // Tested before any value is computed, so a condition can guard attributes that would fail to
    // evaluate.
    if (!isKept(node, context))
        return;
    // A let bypasses headOf(), because its attributes are evaluated one after another in a scope
    // that grows.
    if (node.tag == "let")
        return expandLet(node, context, out);

    Node head = headOf(node, context);
    if (node.tag == "repeat")
        return expandRepeat(node, head, context, out);
    if (node.tag == "place")
        return expandPlace(head, context, out);
    if (node.tag == "slot")
        return expandSlot(node, head, context, out);

    // Done in the caller's context, so these children see the caller's variables and not the
    // part's parameters.
    expandChildren(node, context, head.children);
    if (const Node* part = sources_.findPart(node.tag))
        expandPart(*part, std::move(head), context, out);
    else
        out.push_back(std::move(head));
}

void Expander::expandChildren(const Node& node, const Context& context, Nodes& out) {
    for (const Node& child : node.children)
        expand(child, context, out);
}

void Expander::expandRepeat(const Node& node, const Node& head, const Context& context,
                            Nodes& out) {
    head.allowOnly("count as for in index");
    const std::string list = head.get("in", std::string());
    const auto entries = engine::splitList(list);
    // With a list, its length is the count. Otherwise the number is cut to a whole one: 2.9
    // repeats twice, and a negative count not at all.
    const int count = head.find("for") ? int(entries.size()) : int(head.get<float>("count"));
    if (count > kMostRepeats)
        head.fail("too many repeats");
    Scope scope{&context.scope};
    for (int i = 0; i < count; ++i) {
        for (const char* counter : {"as", "index"})
            if (const std::string* name = head.find(counter))
                scope.values[*name] = std::to_string(i);
        if (const std::string* name = head.find("for"))
            scope.values[*name] = entries[size_t(i)];
        expandChildren(node, context.with(scope), out);
    }
}

void Expander::expandLet(const Node& node, const Context& context, Nodes& out) {
    Scope scope{&context.scope};
    // Each value can use those before it: a = 2 and b = ${a * 3} make b 6. The right side is
    // evaluated before its own name is stored, so x = ${x + 1} reads the enclosing x.
    for (const Node::Attribute& attribute : node.attributes)
        if (attribute.name != "if")
            scope.values[attribute.name] = valueOf(node, attribute, scope);
    expandChildren(node, context.with(scope), out);
}

void Expander::expandPart(const Node& part, Node use, const Context& context, Nodes& out) {
    // Takes the parameters out of use, so that the attributes left there are the ones for the top
    // element below.
    const Scope scope = takeParameters(part, use);
    Slots slots;
    Nodes forTop;
    for (Node& child : use.children) {
        const std::string slot = child.take("slot");
        if (!slot.empty() && !hasSlot(part, slot)) {
            if (!wrapsSlot(part, slot, sources_))
                child.fail(fmt::format("<{}> has no slot {}", use.tag, slot));
            // The mark is put back, so that the inner part can sort the child when its own turn
            // comes.
            child.set("slot", slot);
            slots[""].push_back(std::move(child));
            continue;
        }
        const bool isSlotted = !slot.empty() || goesToSlot(child, part, sources_);
        (isSlotted ? slots[slot] : forTop).push_back(std::move(child));
    }

    // The list may already hold earlier siblings, so the part's own output starts here.
    const size_t first = out.size();
    const Node* outermostUse = context.outermostUse ? context.outermostUse : &use;
    expandChildren(part, {scope, &slots, outermostUse, context.depth + 1}, out);
    // A part that yields nothing, say because of its conditions, also drops the attributes, text
    // and remaining children of its use.
    if (out.size() == first)
        return;
    // If the part yields several elements, only the first receives what is left of the use.
    Node& top = out[first];
    for (Node::Attribute& attribute : use.attributes)
        top.set(attribute.name, std::move(attribute.value));
    std::ranges::move(forTop, std::back_inserter(top.children));
    top.text += use.text;
}

void Expander::expandSlot(const Node& node, const Node& head, const Context& context, Nodes& out) {
    if (!context.slots)
        head.fail("a slot can only stand in a <define>");
    const auto given = context.slots->find(head.get("name", std::string()));
    // Nothing was given for this slot, so its own children serve as the default, in the part's
    // scope.
    if (given == context.slots->end())
        return expandChildren(node, context, out);
    // Copied and not moved, since the same slot may be met again, for instance in a repeat. The
    // children are already expanded and go out as they are.
    for (Node child : given->second) {
        if (const std::string* passedOn = head.find("slot"))
            child.set("slot", *passedOn);
        out.push_back(std::move(child));
    }
}

void Expander::expandPlace(const Node& head, const Context& context, Nodes& out) {
    // Content sent to a place sees the constants and the place's name, not the variables around
    // the place.
    Scope scope{&sources_.constants(), {{"place", head.get("name")}}};
    for (const Node* into : sources_.sentTo(head.get("name")))
        expandChildren(*into, {.scope = scope, .depth = context.depth + 1}, out);
}

Node Expander::headOf(const Node& node, const Context& context) {
    Node head{.tag = node.tag, .origin = node.origin};
    if (context.outermostUse)
        head.origin = fmt::format("{} (in {})", context.outermostUse->origin, node.origin);
    for (const Node::Attribute& attribute : node.attributes) {
        if (attribute.name == "if")
            continue;
        std::string value = valueOf(head, attribute, context.scope);
        // A lone reference with an empty value leaves the attribute out, so an optional parameter
        // can be handed on as if absent and the inner part's default applies. An attribute written
        // as empty stays.
        if (!value.empty() || !isOneReference(attribute.value))
            head.attributes.push_back({attribute.name, std::move(value)});
    }
    if (!node.text.empty())
        head.text = valueOf(head, {"text", node.text}, context.scope);
    // A part that declares style as a parameter gets it untouched. For other parts styles are
    // applied here, so a style can supply their parameters.
    const Node* part = sources_.findPart(node.tag);
    if (!part || !part->find("style"))
        applyStyles(head);
    return head;
}

void Expander::applyStyles(Node& head, int depth) {
    const std::string* given = head.find("style");
    // A colon marks inline declarations such as fill:red, which stay as written.
    const bool isSvgStyle = given && given->find(':') != std::string::npos;
    if (!given || isSvgStyle)
        return;
    // Taken off first, so that a style which has a style of its own can set the attribute anew for
    // the recursive call.
    const std::string names = head.take("style");
    auto styles = engine::words(names);
    std::ranges::reverse(styles); // The element's own attributes win, then the later styles.
    // For the styles a b, the attributes of b are set first and a fills only what is still absent.
    // The styles that b uses are resolved before a has its turn, so they win over a as well.
    for (const std::string_view name : styles) {
        const Node* style = sources_.findStyle(name);
        if (!style || depth > kDeepestNesting)
            head.fail(fmt::format("there is no style {}", name));
        for (const Node::Attribute& attribute : style->attributes)
            if (attribute.name != "name" && !head.find(attribute.name))
                head.set(attribute.name, valueOf(*style, attribute, sources_.constants()));
        applyStyles(head, depth + 1);
    }
}

Scope Expander::takeParameters(const Node& part, Node& use) {
    Scope scope{&sources_.constants()};
    // Read but not taken, so the name also reaches the part's top element.
    scope.values["name"] = use.get("name", std::string());
    // A default can use the parameters declared before it, but not the caller's variables, as the
    // scope starts from the constants.
    for (const Node::Attribute& parameter : part.attributes)
        if (parameter.name != "name")
            scope.values[parameter.name] = use.find(parameter.name)
                                               ? use.take(parameter.name)
                                               : valueOf(part, parameter, scope);
    return scope;
}

bool Expander::isKept(const Node& node, const Context& context) {
    bool isKept = true;
    // The condition is either a bare expression, such as x > 2, or one wrapped in ${}, which
    // substitute() unwraps.
    if (const std::string* condition = node.find("if"))
        node.explain("if", [&] {
            isKept =
                isTrue(condition->starts_with("${") ? substitute(*condition, context.scope, random_)
                                                    : evaluate(*condition, context.scope, random_));
        });
    return isKept;
}

std::string Expander::valueOf(const Node& node, const Node::Attribute& attribute,
                              const Scope& scope) {
    std::string value;
    node.explain(attribute.name, [&] { value = substitute(attribute.value, scope, random_); });
    return value;
}

} // namespace packer
