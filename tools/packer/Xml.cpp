/*
 * Parses XML with pugixml and copies the result into engine nodes that carry their file and line.
 * The parser reports only byte offsets, so the line ends are gathered first and offsets are looked
 * up among them. The returned tree is independent of the parser's document.
 */
#include "tools/packer/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace packer {
namespace {

class Document {
public:
    Document(std::string_view text, std::string_view fileName) : fileName_(fileName) {
        for (size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at)
            lineEnds_.push_back(std::ptrdiff_t(at));
    }

    std::string originOf(std::ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1;
        return fmt::format("{}:{}", fileName_, line);
    }

    // Recurses through child elements. Text between them is joined into one string, so its
    // position among the children is lost.
    engine::Node convert(pugi::xml_node element) const {
        engine::Node node{.tag = element.name(), .origin = originOf(element.offset_debug())};
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (node.find(attribute.name()))
                node.fail(fmt::format("the attribute {} is given twice", attribute.name()));
            node.set(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element)
                node.children.push_back(convert(child));
            else
                node.text += child.value();
        }
        return node;
    }

private:
    // Only a view: the caller's string has to outlive this object, which parseXml sees to by
    // keeping it local.
    std::string_view fileName_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

} // namespace

engine::Node parseXml(std::string_view text, std::string_view fileName) {
    const Document source(text, fileName);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw engine::ContentError("{}: {}", source.originOf(result.offset), result.description());
    return source.convert(document.document_element());
}

} // namespace packer
