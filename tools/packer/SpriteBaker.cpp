/*
 * Bakes a <sprite> holding one <svg> into its size, border, opaque flag and the drawing as SVG
 * text. The drawing is not rasterised here: it is checked and written out again element by
 * element, with values adapted to what the rasteriser reads. The static Baker at the end ties this
 * to the sprite tag.
 */
#include "engine/core/Bytes.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "tools/packer/Baker.h"

#include <algorithm>

namespace packer {
namespace {

using engine::Node;
using engine::Vec2;

/// The rasteriser would pass over any other element in silence.
constexpr std::string_view kElements = "svg g defs title desc path rect circle ellipse line "
                                       "polyline polygon linearGradient radialGradient stop";
constexpr std::string_view kGradientPlaces = "x1 y1 x2 y2 cx cy r fx fy";

bool isAmong(std::string_view word, std::string_view list) {
    return std::ranges::count(engine::words(list), word) > 0;
}

/// The rasteriser understands a share of a shape's box only as a percentage.
std::string valueFor(const Node& node, const Node::Attribute& attribute) {
    // Without gradientUnits a gradient is measured by the shape's box, so 0.5 becomes 50%. With
    // userSpaceOnUse, or when the value does not parse as a number, it is passed on unchanged.
    const bool isShare = node.tag.ends_with("Gradient") &&
                         node.get("gradientUnits", std::string()) != "userSpaceOnUse" &&
                         isAmong(attribute.name, kGradientPlaces);
    const auto number = engine::parseNumber<float>(attribute.value);
    return isShare && number ? fmt::format("{}%", *number * 100) : attribute.value;
}

// Goes depth first, so an element that is not allowed stops the bake at any depth. An element's
// own text, as in <title>, is not written.
void writeElement(const Node& node, std::string& out) {
    if (!isAmong(node.tag, kElements))
        node.fail(fmt::format("a sprite cannot hold <{}>", node.tag));
    out += '<' + node.tag;
    for (const Node::Attribute& attribute : node.attributes)
        out += fmt::format(" {}=\"{}\"", attribute.name, valueFor(node, attribute));
    out += '>';
    for (const Node& child : node.children)
        writeElement(child, out);
    out += fmt::format("</{}>", node.tag);
}

// A width takes precedence and is read together with a height. Otherwise the last two numbers of
// the viewBox count: "0 0 64 32" gives 64 by 32.
Vec2 sizeOf(const Node& svg) {
    if (svg.find("width"))
        return {svg.get<float>("width"), svg.get<float>("height")};
    const auto box = svg.get<engine::Vec4>("viewBox");
    return {box.z, box.w};
}

std::string bakeSprite(const Node& sprite) {
    sprite.allowOnly("name border opaque");
    if (sprite.children.size() != 1 || sprite.children[0].tag != "svg")
        sprite.fail("a sprite holds one <svg>");
    // A copy, because the size is set on it below while the sprite itself is const.
    Node svg = sprite.children[0];
    const Vec2 size = sizeOf(svg);
    if (size.x <= 0 || size.y <= 0)
        svg.fail("the drawing has no size");
    // The drawing then states the same size as the header, even if that came from the viewBox
    // alone.
    svg.set("width", fmt::to_string(size.x));
    svg.set("height", fmt::to_string(size.y));
    std::string drawing;
    writeElement(svg, drawing);

    // Fields are written without names, so a reader has to take them in just this order.
    engine::ByteWriter writer;
    writer.write(size);
    writer.write(sprite.get("border", engine::Insets()));
    writer.write(std::uint8_t(sprite.get("opaque", false)));
    writer.writeText(drawing);
    return writer.take();
}

const Baker spriteBaker("sprite", bakeSprite);

} // namespace
} // namespace packer
