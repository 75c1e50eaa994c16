/*
 * Holds a picture on the processor's side and brings its GL copy up to date when it is bound. The
 * updates only widen a range of stale rows; prepare() turns those rows into staged pictures, and
 * bind() uploads them and empties the range. Any change to the picture drops what was staged,
 * since it was made from the old pixels.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

Picture premultiplied(Picture picture) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100. The sums
    // are made in ints because they outgrow a byte.
    for (Rgba& pixel : picture.pixels())
        pixel = Rgba((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
    return picture;
}

/// The next level of a mipmap: half the size, rounded down and at least a pixel, each pixel the
/// mean of the four that it covers.
Picture halved(const Picture& level) {
    const Pixels size = glm::max(level.size() / 2, 1);
    // Clamping matters where a side is already 1. For a level of 5x1, the half is 2x1: its second
    // pixel takes columns 2 and 3, row 0 counts twice, and column 4 is dropped.
    const Pixels last = level.size() - 1;
    Picture half(size);
    for (int y = 0; y < size.y; ++y) {
        const int top = std::min(2 * y, last.y), bottom = std::min(2 * y + 1, last.y);
        for (int x = 0; x < size.x; ++x) {
            const int left = std::min(2 * x, last.x), right = std::min(2 * x + 1, last.x);
            const glm::ivec4 sum =
                glm::ivec4(level.at(left, top)) + glm::ivec4(level.at(right, top)) +
                glm::ivec4(level.at(left, bottom)) + glm::ivec4(level.at(right, bottom));
            half.at(x, y) = Rgba((sum + 2) / 4);
        }
    }
    return half;
}

} // namespace

// The size is read from picture_, as the argument has been moved from by then; this relies on
// picture_ being declared first. All rows start out stale.
Texture::Texture(Picture picture, Filter filter, bool repeats)
    : picture_(std::move(picture)), size_(picture_.size()), filter_(filter), repeats_(repeats),
      endOfStaleRows_(size_.y) {}

void Texture::update(Picture picture) {
    // Storage of another size cannot be reused, so the next bind() makes it anew.
    if (picture.size() != size_)
        name_.release();
    picture_ = std::move(picture);
    size_ = picture_.size();
    firstStaleRow_ = 0;
    endOfStaleRows_ = size_.y;
    staged_.clear();
}

void Texture::update(const Picture& part, Pixels topLeft) {
    picture_.paste(part, topLeft);
    // Every smaller level is made again from the whole picture.
    const bool isWhole = filter_ == Filter::Mipmaps;
    // The range grows to hold both the old rows and the new. With 64 rows and nothing stale it is
    // 64 to 0; a part of 8 rows at 10 makes it 10 to 18, and another at 30 makes it 10 to 38, with
    // the rows between.
    firstStaleRow_ = isWhole ? 0 : std::clamp(topLeft.y, 0, firstStaleRow_);
    endOfStaleRows_ =
        isWhole ? size_.y : std::clamp(topLeft.y + part.height(), endOfStaleRows_, size_.y);
    staged_.clear();
}

void Texture::bind() {
    // This must be asked before get(), after which there is a name.
    const bool isNew = !name_.exists();
    glBindTexture(GL_TEXTURE_2D, name_.get());
    if (isNew)
        allocate();
    // The texture of a RenderTarget has an empty picture, and its contents come from drawing
    // alone.
    if (firstStaleRow_ < endOfStaleRows_ && !picture_.isEmpty())
        uploadStaleRows();
}

void Texture::allocate() {
    const GLint closeUp = filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint farAway = filter_ == Filter::Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : closeUp;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, closeUp);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, farAway);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // New storage holds nothing, so every row must go up. Staged pictures are kept if they cover
    // them all, as when prepare() ran before the first binding.
    if (firstStaleRow_ != 0 || endOfStaleRows_ != size_.y)
        staged_.clear(); // Made for some rows only.
    firstStaleRow_ = 0;
    endOfStaleRows_ = size_.y;
}

void Texture::prepare() {
    // The stale range is left as it is, so bind() still knows where the staged rows go. Calling
    // this twice does the work once.
    if (!staged_.empty() || firstStaleRow_ >= endOfStaleRows_ || picture_.isEmpty())
        return;
    staged_.push_back(premultiplied(
        picture_.cropped({0, firstStaleRow_}, {size_.x, endOfStaleRows_ - firstStaleRow_})));
    // The rows of one with mipmaps are all stale at once: see update().
    while (filter_ == Filter::Mipmaps && staged_.back().size() != Pixels(1))
        staged_.push_back(halved(staged_.back()));
}

void Texture::uploadStaleRows() {
    prepare();
    const Picture& rows = staged_.front();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, rows.width(), rows.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.pixels().data());
    // allocate() gave storage to level 0 alone, so each smaller level brings its own. They run
    // down to 1x1, without which OpenGL holds a mipmapped texture to be incomplete.
    for (size_t level = 1; level < staged_.size(); ++level) {
        const Picture& smaller = staged_[level];
        glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, smaller.width(), smaller.height(), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, smaller.pixels().data());
    }
    staged_.clear();
    // This empty range, from the height to 0, lets the clamps in update() take on the next part's
    // rows as they are.
    firstStaleRow_ = size_.y;
    endOfStaleRows_ = 0;
}

} // namespace engine
