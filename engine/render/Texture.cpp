#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

Texture::Texture(Picture picture, Filter filter, bool repeats)
    : picture_(std::move(picture)), size_(picture_.size()), filter_(filter), repeats_(repeats) {}

void Texture::update(Picture picture) {
    if (picture.size() != size_)
        name_.release();
    picture_ = std::move(picture);
    size_ = picture_.size();
    firstStaleRow_ = 0;
    endOfStaleRows_ = size_.y;
}

void Texture::update(const Picture& part, Pixels topLeft) {
    picture_.paste(part, topLeft);
    firstStaleRow_ = std::clamp(topLeft.y, 0, firstStaleRow_);
    endOfStaleRows_ = std::clamp(topLeft.y + part.height(), endOfStaleRows_, size_.y);
}

void Texture::bind() {
    const bool isNew = !name_.exists();
    glBindTexture(GL_TEXTURE_2D, name_.get());
    if (isNew)
        allocate();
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
    firstStaleRow_ = 0;
    endOfStaleRows_ = size_.y;
}

void Texture::uploadStaleRows() {
    Picture rows =
        picture_.cropped({0, firstStaleRow_}, {size_.x, endOfStaleRows_ - firstStaleRow_});
    for (Rgba& pixel : rows.pixels())
        pixel = Rgba((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, rows.width(), rows.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.pixels().data());
    if (filter_ == Filter::Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    firstStaleRow_ = size_.y;
    endOfStaleRows_ = 0;
}

} // namespace engine
