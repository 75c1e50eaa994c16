#pragma once

#include "engine/core/RandomSource.h"
#include "tools/packer/Sources.h"

namespace packer {

/// Writes out the parts, styles, repeats, places and expressions of one top element of a file.
class Expander {
public:
    using Node = engine::Node;
    using Nodes = std::vector<Node>;

    /// What the element stands for: any number of plain elements. Throws ContentError.
    static Nodes expand(const Sources& sources, const Sources::File& file, const Node& top);

private:
    /// The children given to a part, expanded where they were written, by the slot they are for.
    using Slots = std::map<std::string, Nodes>;

    struct Context {
        const Scope& scope;
        const Slots* slots = nullptr;
        const Node* outermostUse = nullptr; ///< Errors inside a part point at its use as well.
        int depth = 0;

        Context with(const Scope& inner) const { return {inner, slots, outermostUse, depth}; }
    };

    Expander(const Sources& sources, std::uint64_t seed) : sources_(sources), random_(seed) {}

    void expand(const Node& node, const Context& context, Nodes& out);
    void expandChildren(const Node& node, const Context& context, Nodes& out);
    void expandRepeat(const Node& node, const Node& head, const Context& context, Nodes& out);
    void expandLet(const Node& node, const Context& context, Nodes& out);
    void expandPart(const Node& part, Node use, const Context& context, Nodes& out);
    void expandSlot(const Node& node, const Node& head, const Context& context, Nodes& out);
    void expandPlace(const Node& head, const Context& context, Nodes& out);

    /// The element without its children, with values substituted and styles applied.
    Node headOf(const Node& node, const Context& context);
    void applyStyles(Node& head, int depth = 0);
    Scope takeParameters(const Node& part, Node& use);
    bool isKept(const Node& node, const Context& context);
    std::string valueOf(const Node& node, const Node::Attribute& attribute, const Scope& scope);

    const Sources& sources_;
    engine::RandomSource random_;
};

} // namespace packer
