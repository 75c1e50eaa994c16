/*
 * Resizes, crops, flips and pastes pictures in memory. Resizing filters rows alone and transposes,
 * so a second pass handles the columns and turns the picture upright again. Cropping is a paste
 * into a transparent picture, which leaves the clipping to paste.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace engine {
namespace {

/// Shrinks or stretches every row to `width` with a tent filter, and turns rows into columns.
Picture resampleAndTranspose(const Picture& source, int width) {
    Picture result({source.height(), width});
    const float step = float(source.width()) / float(width);
    // Shrinking widens the tent to cover the source pixels between samples; stretching keeps it at
    // one pixel, which blends neighbours linearly.
    const float reach = std::max(step, 1.0f);
    for (int x = 0; x < width; ++x) {
        // Lines up pixel centres: from 8 pixels to 2, x = 0 lands at 1.5 and reads pixels 0 to 5.
        const float centre = (float(x) + 0.5f) * step - 0.5f;
        const int first = std::max(0, int(std::ceil(centre - reach)));
        const int last = std::min(source.width() - 1, int(centre + reach));
        for (int y = 0; y < source.height(); ++y) {
            Vec4 sum(0);
            float weights = 0;
            for (int i = first; i <= last; ++i) {
                const float weight = 1 - std::abs(float(i) - centre) / reach;
                const Vec4 pixel = source.at(i, y);
                // Colour is weighted by alpha, so that transparent pixels do not bleed theirs into
                // the edges.
                sum += Vec4(Vec3(pixel), 1) * pixel.a * weight;
                weights += weight;
            }
            if (sum.a > 0)
                result.at(y, x) = Vec4(Vec3(sum) / sum.a, sum.a / weights) + 0.5f;
        }
    }
    return result;
}

} // namespace

Picture::Picture(Pixels size, Rgba fill) : size_(size) {
    // The sides are checked first, which keeps the product within an int. 8192 by 4096 just fits;
    // 8192 by 8192 does not.
    if (glm::clamp(size, 0, kLongestSide) != size || size.x * size.y > kMostPixels)
        throw Error("a picture cannot be {} by {} pixels", size.x, size.y);
    pixels_.assign(size_t(size.x) * size_t(size.y), fill);
}

Picture Picture::cropped(Pixels topLeft, Pixels size) const {
    Picture result(size);
    result.paste(*this, -topLeft);
    return result;
}

Picture Picture::resized(Pixels size) const {
    if (size == size_)
        return *this;
    return resampleAndTranspose(resampleAndTranspose(*this, size.x), size.y);
}

Picture Picture::flipped() const {
    Picture result(size_);
    // An empty picture can still have a height, and at would then index no pixels.
    for (int y = 0; y < size_.y && !isEmpty(); ++y)
        std::copy_n(&at(0, y), size_.x, &result.at(0, size_.y - 1 - y));
    return result;
}

void Picture::paste(const Picture& other, Pixels topLeft) {
    const Pixels from = glm::max(topLeft, 0);
    const Pixels to = glm::min(topLeft + other.size_, size_);
    // Without overlap in x the loop must not run, since at could point outside the row.
    for (int y = from.y; y < to.y && from.x < to.x; ++y)
        std::copy_n(&other.at(from.x - topLeft.x, y - topLeft.y), to.x - from.x, &at(from.x, y));
}

} // namespace engine
