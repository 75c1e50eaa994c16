/*
 * Parses content files into trees and keeps, by name, what they share. Adding a file stores its
 * tree and then points the indexes at the tree's top-level children, so those pointers rely on
 * files_ being a deque, which does not move its elements when it grows at the end. Constants are
 * only collected while adding. Their values are filled in by resolveConstants, which therefore has
 * to run after the last file is added and before constants() is of use.
 */
#include "tools/packer/Sources.h"

#include "engine/core/Strings.h"
#include "tools/packer/Expression.h"
#include "tools/packer/Xml.h"

#include <algorithm>

namespace packer {
namespace {

using engine::Node;
using engine::Path;

// A bundle needs a folder of its own: bundles/forest/a.xml has three steps and goes to
// bundles/forest.bundle, while bundles/a.xml has two and goes to `otherwise`.
std::string archiveOf(const Path& relative, const std::string& otherwise) {
    const std::vector<Path> steps(relative.begin(), relative.end());
    if (steps.size() > 2 && steps[0] == "bundles")
        return fmt::format("bundles/{}.bundle", steps[1].string());
    return otherwise;
}

// Wraps a bare drawing as if it had been written inside <content><sprite name="STEM">. The sprite
// takes over the drawing's origin, so problems still point at the .svg file.
Node spriteFile(Node svg, const Path& file) {
    Node sprite{.tag = "sprite", .origin = svg.origin};
    sprite.set("name", file.stem());
    sprite.children.push_back(std::move(svg));
    return {.tag = "content", .children = {std::move(sprite)}};
}

} // namespace

void Sources::addFolder(const Path& folder, const std::string& archive) {
    std::vector<Path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".xml" || entry.path().extension() == ".svg")
            paths.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting fixes which of two equal names counts as the
    // second, and how sentTo breaks ties.
    std::ranges::sort(paths);
    add(folder, archive, "<content/>"); // The archive exists even if nothing goes into it.
    for (const Path& path : paths)
        add(path, archiveOf(path.lexically_relative(folder), archive), engine::readFile(path));
}

const Sources::File& Sources::add(std::string name, std::string archive, std::string_view text) {
    Node root = parseXml(text, name);
    if (root.tag == "svg")
        root = spriteFile(std::move(root), name);
    if (root.tag != "content")
        root.fail("a file's top element must be <content>");
    // The loop below must take its pointers from the stored tree, as `root` has been moved from.
    const File& file = files_.emplace_back(std::move(name), std::move(archive), std::move(root));
    for (const Node& node : file.root.children) {
        if (node.tag == "define")
            enter(parts_, node);
        else if (node.tag == "style")
            enter(styles_, node);
        else if (node.tag == "constant")
            enter(constantNodes_, node);
        else if (node.tag == "into")
            intos_.push_back(&node);
    }
    return file;
}

void Sources::resolveConstants() {
    // A constant may use others, so go round until a round brings nothing new.
    engine::RandomSource random;
    // Starting from npos, which no real size equals, makes the first round run. If a uses b, round
    // one fails on a and adds b, round two adds a, and round three adds nothing and ends it.
    for (size_t known = std::string::npos; known != constants_.values.size();) {
        known = constants_.values.size();
        for (const auto& [name, node] : constantNodes_) {
            try {
                if (!constants_.find(name))
                    constants_.values.emplace(name,
                                              substitute(node->get("value"), constants_, random));
            } catch (const engine::Error&) {
                continue; // Reported below if no later round mends it.
            }
        }
    }
    // Whatever is left, such as two constants that use each other, is substituted once more
    // without a catch here, so that the error gets out to explain.
    for (const auto& [name, node] : constantNodes_)
        if (!constants_.find(name))
            node->explain(name, [&, constant = node] {
                substitute(constant->get("value"), constants_, random);
            });
}

std::vector<const Node*> Sources::sentTo(std::string_view place) const {
    std::vector<const Node*> sent;
    for (const Node* into : intos_)
        if (const std::string places = into->get("place");
            std::ranges::count(engine::words(places), place) > 0)
            sent.push_back(into);
    // A missing `order` counts as 0, so a negative one goes before it. Equal ones stay as they
    // were added.
    std::ranges::stable_sort(sent, {}, [](const Node* into) { return into->get("order", 0); });
    return sent;
}

bool Sources::isShared(const Node& node) {
    return node.tag == "define" || node.tag == "style" || node.tag == "constant" ||
           node.tag == "into";
}

const Node* Sources::find(const Index& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

// The first element with a name keeps its entry, because emplace does not overwrite. The second
// one fails, and its message gives the place of the first.
void Sources::enter(Index& index, const Node& node) {
    const auto [entry, isNew] = index.emplace(node.get("name"), &node);
    if (!isNew)
        node.fail(fmt::format("{} is already at {}", entry->first, entry->second->origin));
}

} // namespace packer
