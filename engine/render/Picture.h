#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A size or a place in whole pixels.
using Pixels = glm::ivec2;
using Rgba = glm::u8vec4;

/// A picture in memory: rows from the top down, with straight alpha. It needs no graphics context.
class Picture {
public:
    static constexpr int kLongestSide = 8192;
    static constexpr int kMostPixels = 32 << 20;

    Picture() = default;
    /// Throws Error for a size beyond the limits.
    explicit Picture(Pixels size, Rgba fill = Rgba(0));

    /// Reads a PNG or a JPEG. Throws Error for anything else, a damaged one or an oversized one.
    static Picture decode(std::string_view bytes);
    /// Fits the drawing into `size`, keeping its shape; a side of 0 follows from the other, and
    /// two take the drawing's own size. For our own art only.
    static Picture fromSvg(std::string_view svg, Pixels size = Pixels(0));
    std::string toPng() const;
    std::string toJpeg(int quality = 85) const;

    Pixels size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool isEmpty() const { return pixels_.empty(); }
    std::span<Rgba> pixels() { return pixels_; }
    std::span<const Rgba> pixels() const { return pixels_; }
    Rgba& at(int x, int y) { return pixels_[size_t(y) * size_t(size_.x) + size_t(x)]; }
    const Rgba& at(int x, int y) const { return pixels_[size_t(y) * size_t(size_.x) + size_t(x)]; }

    /// What lies outside this picture comes out transparent.
    Picture cropped(Pixels topLeft, Pixels size) const;
    Picture resized(Pixels size) const;
    Picture flipped() const;
    /// Replaces the pixels that `other` covers.
    void paste(const Picture& other, Pixels topLeft);

    bool operator==(const Picture&) const = default;

private:
    Pixels size_{0};
    std::vector<Rgba> pixels_;
};

} // namespace engine
