// Block capitals and digits, for signs.

#include "tools/packer/model/Outline.h"
#include "tools/packer/model/Shape.h"

#include <map>

namespace packer {
namespace {

// Sizes here are in grid units. The letters are scaled to their real height only at the end.
constexpr float kGridHeight = 6;
constexpr float kGridWidth = 4;
constexpr float kGap = 0.8f;

/// Strokes between blanks; each pair of digits is a point, x from 0 to 4 and y from 0 to 6.
const std::map<char, std::string_view> kStrokes{
    {'A', "000516364540 0242"},
    {'B', "00063645443342413000 0333"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "060242 3630"},
    {'5', "460603334241301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'!', "2623 2020"},
    {'?', "051636454423 2020"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {'.', "2020"},
    {' ', ""},
};

/// A bar with pointed ends, which fill the corners where two bars meet.
Outline bar(Vec2 from, Vec2 to, float weight) {
    // A dot is a stroke such as "2020", from a point to itself. Normalising its zero length would
    // give NaN, so it gets a fixed direction and becomes a small square standing on a corner.
    const Vec2 along = (from == to ? Vec2(1, 0) : glm::normalize(to - from)) * (weight / 2);
    const Vec2 across{-along.y, along.x};
    // Goes once round the bar. The points at both ends reach half the weight beyond `from` and
    // `to`.
    return {from - along, from - across, to - across, to + along, to + across, from + across};
}

// Blanks split the strokes, and within one each point is joined to the next: "062046" gives a bar
// from (0, 6) to (2, 0) and one from there to (4, 6).
void addLetter(Surface& skin, std::string_view strokes, Vec2 origin, float weight, float depth) {
    for (const std::string_view stroke : engine::splitList(strokes)) {
        const auto point = [&](size_t i) {
            return origin + Vec2(stroke[i] - '0', stroke[i + 1] - '0');
        };
        // A bar needs four digits, and stepping by two makes the end of one the start of the next.
        for (size_t i = 0; i + 3 < stroke.size(); i += 2)
            skin.add(extrude(bar(point(i), point(i + 2), weight), depth));
    }
}

const Shape letters("letters", "text height weight depth", [](const Part& part) {
    const std::string text = part.node.get("text");
    const float weight = part.number("weight", 1) * 1.4f;
    // The bars' ends stick out by half the weight above and below, so the height covers 6 + weight
    // units. At weight 1 that is 7.4 units.
    const float unit = part.number("height", 1) / (kGridHeight + weight);
    const float advance = kGridWidth + weight + kGap;
    // Centres the text on the origin. Two letters of weight 1 advance by 6.2 and span 6.2 + 4 =
    // 10.2 units, so the first starts at (-5.1, -3).
    Vec2 origin = -Vec2(advance * float(text.size() - 1) + kGridWidth, kGridHeight) / 2.0f;
    Surface skin;
    for (const char letter : text) {
        // Has to come before the lookup, as `at` would throw an error that does not name the
        // element. A blank is in the table with no strokes, so it only moves the origin on.
        if (!kStrokes.contains(letter))
            part.node.fail("letters are capitals, digits and ! ? - + .");
        // Dividing by the unit cancels the scaling below, so the depth comes out as written
        // whatever the height.
        addLetter(skin, kStrokes.at(letter), origin, weight, part.number("depth", 0) / unit);
        origin.x += advance;
    }
    skin.transform(scaling(Vec3(unit)));
    return skin;
});

} // namespace
} // namespace packer
