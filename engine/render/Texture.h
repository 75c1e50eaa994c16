#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// A picture that shaders can read; it is uploaded when first bound. Its top row is at v = 0, and
/// shaders see its colours multiplied by alpha. The smaller levels of one with mipmaps are made
/// here, not by the graphics driver, whose software renderer compiles programs for its first one.
class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmaps };

    explicit Texture(Picture picture = {}, Filter filter = Filter::Linear, bool repeats = false);

    Pixels size() const { return size_; }
    /// Empty for the texture of a RenderTarget.
    const Picture& picture() const { return picture_; }

    void update(Picture picture);
    /// Replaces a part, and uploads only the rows that it touches.
    void update(const Picture& part, Pixels topLeft);

    /// To texture unit 0.
    void bind();
    /// Makes now what the next binding uploads, which that would otherwise make: the colours
    /// multiplied by alpha, and the smaller levels. It needs no graphics context, so a texture
    /// that no other thread holds yet may be made ready on a thread of its own.
    void prepare();

private:
    friend class RenderTarget;

    void allocate();
    void uploadStaleRows();

    Picture picture_;
    Pixels size_;
    Filter filter_;
    bool repeats_;
    int firstStaleRow_ = 0;
    int endOfStaleRows_ = 0;
    /// Made by prepare(): the stale rows of the picture, then each smaller level whole.
    std::vector<Picture> staged_;
    GlName name_{GlName::Kind::Texture};
};

} // namespace engine
