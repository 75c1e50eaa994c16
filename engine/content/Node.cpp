/*
 * Turns a tree of nodes into compact bytes and back, and looks up and edits a node's attributes.
 * Writer and reader must agree on one order: tag, text, origin, the counted attributes, then the
 * counted children in the same form. Both number the texts by first appearance, so no table of
 * texts is stored.
 */
#include "engine/content/Node.h"

#include "engine/core/Bytes.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

/// Each distinct text is written once, where it first occurs; later it is named by its number.
class NodeWriter {
public:
    void write(const Node& node) {
        for (const std::string* text : {&node.tag, &node.text, &node.origin})
            writeText(*text);
        out.write(std::uint32_t(node.attributes.size()));
        for (const auto& [name, value] : node.attributes) {
            writeText(name);
            writeText(value);
        }
        out.write(std::uint32_t(node.children.size()));
        for (const Node& child : node.children)
            write(child);
    }

    ByteWriter out;

private:
    void writeText(std::string_view text) {
        // emplace keeps the number of a known text, and gives a new one the count so far. The
        // texts a, b, a are written as 0 a, 1 b, 0.
        const auto [entry, isNew] = numbers_.emplace(text, std::uint32_t(numbers_.size()));
        out.write(entry->second);
        if (isNew)
            out.writeText(text);
    }

    // The keys are views into the nodes being written, so those must stay unchanged until writing
    // is done.
    std::unordered_map<std::string_view, std::uint32_t> numbers_;
};

class NodeReader {
public:
    explicit NodeReader(std::string_view bytes) : in_(bytes), budget_(bytes.size() * kMaxGrowth) {}

    Node read(int depth = 0) {
        // Each level is one recursive call, so the limit guards the stack; the root has depth 0.
        if (depth > kMaxDepth)
            throw Error("the content is nested too deeply");
        Node node;
        for (std::string* text : {&node.tag, &node.text, &node.origin})
            *text = readText();
        // Braces evaluate from left to right, so the name is read before the value.
        for (auto left = in_.read<std::uint32_t>(); left > 0; --left)
            node.attributes.push_back({readText(), readText()});
        for (auto left = in_.read<std::uint32_t>(); left > 0; --left)
            node.children.push_back(read(depth + 1));
        return node;
    }

private:
    static constexpr int kMaxDepth = 100;
    static constexpr size_t kMaxGrowth = 100;

    std::string readText() {
        const auto number = in_.read<std::uint32_t>();
        // A number equal to the count announces a new text that follows; a smaller one repeats an
        // earlier text.
        if (number == texts_.size())
            texts_.push_back(in_.readText());
        if (number >= texts_.size() || texts_[number].size() > budget_)
            throw Error("the content is damaged");
        // Each use is charged, repeats too: 50 bytes of input may grow to 5000 characters of text.
        budget_ -= texts_[number].size();
        return std::string(texts_[number]);
    }

    ByteReader in_;
    size_t budget_; ///< Keeps a small hostile file from asking for endless copies of one text.
    std::vector<std::string_view> texts_;
};

} // namespace

// The pointer leads into the attributes, so adding or removing one can leave it dangling.
const std::string* Node::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void Node::set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

std::string Node::take(std::string_view name) {
    std::string value = get(name, std::string());
    // Removes every attribute so named, though the value returned is that of the first.
    std::erase_if(attributes, [&](const Attribute& each) { return each.name == name; });
    return value;
}

void Node::allowOnly(std::string_view names) const {
    const auto allowed = words(names);
    for (const Attribute& attribute : attributes)
        if (std::ranges::count(allowed, attribute.name) == 0)
            fail(fmt::format("<{}> has no attribute {}", tag, attribute.name));
}

void Node::fail(std::string_view problem) const {
    // The type ContentError tells an enclosing explain that the place is already named, so it
    // passes the error on unchanged.
    throw ContentError("{}: {}", origin, problem);
}

std::string Node::toBytes() const {
    NodeWriter writer;
    writer.write(*this);
    return writer.out.take();
}

Node Node::fromBytes(std::string_view bytes) {
    return NodeReader(bytes).read();
}

} // namespace engine
