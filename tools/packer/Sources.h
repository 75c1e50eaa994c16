#pragma once

#include "engine/content/Node.h"
#include "engine/core/Files.h"
#include "tools/packer/Scope.h"

#include <deque>

namespace packer {

/// Content files as they are written, with what they share among each other indexed by name.
class Sources {
public:
    using Node = engine::Node;

    struct File {
        std::string name;
        std::string archive; ///< Where its declarations go, relative to the data folder.
        Node root;
    };

    /// Adds every .xml and .svg file. Those under bundles/NAME/ go to that bundle, the rest to
    /// `archive`.
    void addFolder(const engine::Path& folder, const std::string& archive);
    const File& add(std::string name, std::string archive, std::string_view text);

    /// Works out the constants; call it after adding.
    void resolveConstants();

    const std::deque<File>& files() const { return files_; }
    const Scope& constants() const { return constants_; }
    const Node* findPart(std::string_view name) const { return find(parts_, name); }
    const Node* findStyle(std::string_view name) const { return find(styles_, name); }
    /// The <into> elements that name the place, in their order.
    std::vector<const Node*> sentTo(std::string_view place) const;

    /// Whether the element of a file's top is only there for others to use.
    static bool isShared(const Node& node);

private:
    using Index = std::map<std::string, const Node*, std::less<>>;

    static const Node* find(const Index& index, std::string_view name);
    static void enter(Index& index, const Node& node);

    std::deque<File> files_;
    Index parts_;
    Index styles_;
    Index constantNodes_;
    std::vector<const Node*> intos_;
    Scope constants_;
};

} // namespace packer
