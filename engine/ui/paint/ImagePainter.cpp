/*
 * Turns an image into pieces for the painter: one rectangle, nine slices or a grid of tiles. The
 * paint_ member carries texture, uv and area from step to step, so use() comes before the pieces
 * of a sprite. Every piece passes through paintPiece(), which cuts it to window_, the part that a
 * straight fill leaves, or into wedges for a round fill.
 */
#include "engine/ui/paint/ImagePainter.h"

#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kDiscRadius = 32;
/// An image that pops in from nothing is not rasterised at every size on its way.
constexpr float kSmallestRasterScale = 0.7f;

/// Sliced through its middle, this is every rounded box.
Sprite& disc() {
    static const Asset<Sprite> sprite = Sprite::fromSvg(
        R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)",
        Vec2(2 * kDiscRadius), {kDiscRadius, kDiscRadius, kDiscRadius, kDiscRadius});
    return *sprite;
}

/// A rectangle with room for the corners that two cuts can add.
struct Polygon {
    std::array<Vec2, 8> points{};
    size_t count = 0;

    /// The part on the side of the line that `normal` points to.
    Polygon cut(Vec2 onLine, Vec2 normal) const {
        // Walks the edges and keeps the corners on the wanted side. A convex shape gains at most
        // one corner from a cut, so four become six at most after two.
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % count];
            const float a = glm::dot(from - onLine, normal);
            const float b = glm::dot(to - onLine, normal);
            if (a >= 0)
                kept.points[kept.count++] = from;
            // Only an edge that truly crosses adds a point; a corner on the line was kept above.
            // Distances of 3 and -1 put the crossing at three quarters of the edge.
            if (a * b < 0)
                kept.points[kept.count++] = glm::mix(from, to, a / (a - b));
        }
        return kept;
    }
};

float smaller(Vec2 pair) {
    return std::min(pair.x, pair.y);
}

float larger(Vec2 pair) {
    return std::max(pair.x, pair.y);
}

} // namespace

ImagePainter::ImagePainter(const Image& image, Painter& painter, Vec2 offset)
    : image_(image), painter_(painter),
      rect_{image.object().rect().min + offset, image.object().rect().max + offset},
      window_(filled(rect_)) {}

void ImagePainter::paint(Color color, Color gradient) {
    if (color.a <= 0 || image_.fillAmount <= 0 || !painter_.sees(rect_) || !hasArea(rect_))
        return;
    paint_ = {.color = color, .gradient = gradient, .shape = rect_};
    // A radius beyond half the shorter side would make opposite corners overlap.
    const float radius = std::min(image_.radius, smaller(rect_.size()) / 2);
    Sprite* sprite = image_.sprite.get();
    if (!sprite)
        return radius > 0 ? paintSliced(disc(), radius / kDiscRadius) : paintPiece(rect_);
    // The ways of painting below divide by the sprite's size.
    if (smaller(sprite->size()) <= 0)
        return;
    // Set only for real sprites, since the disc brings round corners in its own picture.
    paint_.radius = radius;
    if (image_.fit == ImageFit::Tile)
        paintTiled(*sprite);
    else if (sprite->border().total() != Vec2(0))
        paintSliced(*sprite, 1);
    else
        paintWhole(*sprite);
}

void ImagePainter::paintWhole(Sprite& sprite) {
    // A sprite of 100 by 50 in a square of 200 stretches by 2 and 4. Contain takes 2 and leaves
    // bands; the other uniform fit takes 4 and is cut at the sides.
    Vec2 stretch = rect_.size() / sprite.size();
    if (image_.fit != ImageFit::Stretch)
        stretch = Vec2(image_.fit == ImageFit::Contain ? smaller(stretch) : larger(stretch));
    const Vec2 half = sprite.size() * stretch * 0.5f;
    const Rect area{rect_.center() - half, rect_.center() + half};
    // The fill is measured anew on the visible picture, so half of a contained sprite is half of
    // the picture and not of the rectangle with its bands.
    window_ = filled(intersection(rect_, area));
    use(sprite, larger(stretch));
    paintPiece(area);
}

void ImagePainter::paintSliced(Sprite& sprite, float borderScale) {
    // A bar that is partly filled keeps both of its ends, which shrink when they lack room.
    const Rect box = window_;
    const Insets& border = sprite.border();
    // Rounded boxes are many. With few rasters among them, more of them share a draw call.
    use(sprite, std::exp2(std::ceil(std::log2(borderScale))));
    // A disc's borders total 64, so a box of 16 by 40 has room for a scale of 0.25, and its
    // corners of 8 meet in the middle. The lower limit of 1 avoids dividing by zero where an axis
    // has no border.
    const Vec2 room = box.size() / glm::max(border.total(), Vec2(1));
    const float scale = std::min(borderScale, smaller(room));
    const Vec2 cuts[] = {box.min, box.min + border.low() * scale, box.max - border.high() * scale,
                         box.max};
    // For the disc both inner shares are 0.5, so its centre line stretches over the whole middle.
    const Vec2 shares[] = {Vec2(0), border.low() / sprite.size(),
                           1.0f - border.high() / sprite.size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            paint_.uv = {{shares[x].x, 1 - shares[y].y}, {shares[x + 1].x, 1 - shares[y + 1].y}};
            paintPiece({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
        }
    }
}

void ImagePainter::paintTiled(Sprite& sprite) {
    const Vec2 tile = sprite.size();
    // The first tile begins at or before the rectangle, for negative offsets too. With tiles of
    // 50, an offset of 0.25 and a width of 100, it begins 12.5 early and three tiles cover the
    // width.
    const Vec2 first = rect_.min - glm::fract(image_.tileOffset) * tile;
    const Pixels count = glm::ceil((rect_.max - first) / tile);
    use(sprite, 1);
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x)
            paintPiece({first + Vec2(x, y) * tile, first + Vec2(x + 1, y + 1) * tile});
}

void ImagePainter::use(Sprite& sprite, float magnification) {
    paint_.brush = Brush::Picture;
    paint_.texture =
        &sprite.texture(magnification * std::max(painter_.scale(), kSmallestRasterScale));
}

void ImagePainter::paintPiece(const Rect& area) {
    paint_.area = area;
    const Rect part = intersection(area, window_);
    if (!fillsRound() || image_.fillAmount >= 1 || !hasArea(part))
        return painter_.fill(paint_, part);
    // Two half-plane cuts can only make a wedge of up to half a turn, so the fill is split in two.
    // At 0.75 clockwise the wedges run from 0 to 0.375 and on to 0.75; anticlockwise they cover
    // 0.25 to 1.
    const float start = image_.fillFrom == ImageFill::Clockwise ? 0 : 1 - image_.fillAmount;
    const float middle = start + image_.fillAmount / 2;
    paintWedge(part, start, middle);
    paintWedge(part, middle, start + image_.fillAmount);
}

void ImagePainter::paintWedge(const Rect& part, float fromTurn, float toTurn) {
    const auto clockwiseOf = [](float turn) {
        const float angle = glm::radians(360 * turn);
        // Turn 0 is a hand pointing up, with its clockwise side to the right. A wedge from 0 to
        // 0.25 keeps the right half, then the upper half of that.
        return Vec2(std::cos(angle), -std::sin(angle));
    };
    Polygon box{.count = 4};
    std::ranges::copy(cornersOf(part), box.points.begin());
    const Polygon wedge =
        box.cut(rect_.center(), clockwiseOf(fromTurn)).cut(rect_.center(), -clockwiseOf(toTurn));
    painter_.fill(paint_, std::span(wedge.points).first(wedge.count));
}

bool ImagePainter::fillsRound() const {
    return image_.fillFrom == ImageFill::Clockwise || image_.fillFrom == ImageFill::Anticlockwise;
}

Rect ImagePainter::filled(Rect box) const {
    // At a quarter, a box 200 wide filled from the left gives up 150 and keeps 50. Round fills
    // return the box whole, as the wedges do their cutting.
    const Vec2 empty = box.size() * (1 - std::clamp(image_.fillAmount, 0.0f, 1.0f));
    switch (image_.fillFrom) {
    case ImageFill::Left:
        box.max.x -= empty.x;
        break;
    case ImageFill::Right:
        box.min.x += empty.x;
        break;
    case ImageFill::Bottom:
        box.max.y -= empty.y;
        break;
    case ImageFill::Top:
        box.min.y += empty.y;
        break;
    default:
        break;
    }
    return box;
}

} // namespace engine
