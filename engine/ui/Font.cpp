/*
 * Turns a content node into a Font that holds the file's name; the typeface itself is not opened
 * here.
 */
#include "engine/ui/Font.h"

#include "engine/content/Library.h"
#include "engine/content/Node.h"

namespace engine {

ASSET(Font);

Asset<Font> Font::load(const AssetSource& source) {
    const Node node = Node::fromBytes(source.bytes);
    node.allowOnly("name file");
    return std::make_shared<Font>(Font{node.get("file")});
}

} // namespace engine
