/*
 * Keeps a framebuffer whose colour is a shared texture. resize() only lets go of GL names, and the
 * next bind() finds result_ without one and makes the storage at the current size. A smooth target
 * is drawn into a second, multisampled framebuffer, which resolve() copies into the texture; so
 * the order is bind, draw, resolve, and then read or sample.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

constexpr int kSmoothSamples = 4;

} // namespace

RenderTarget::RenderTarget(Pixels size, bool isSmooth) : isSmooth_(isSmooth) {
    resize(size);
}

void RenderTarget::resize(Pixels size) {
    size = glm::clamp(size, 1, Picture::kLongestSide);
    // The new size is stored before the comparison, so allocate() and size() already go by it.
    if (std::exchange(texture_->size_, size) == size)
        return;
    // The Texture object stays, so those who share it keep a valid pointer and see the new size.
    texture_->name_.release();
    result_.release();
}

void RenderTarget::bind() {
    if (!result_.exists())
        allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, isSmooth_ ? sampled_.get() : result_.get());
    glViewport(0, 0, size().x, size().y);
}

void RenderTarget::resolve() {
    if (isSmooth_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_.get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, result_.get());
        // OpenGL ES resolves samples only between equal rectangles, so any scaling has to wait for
        // a later blit.
        glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, result_.get());
}

Picture RenderTarget::read() {
    Picture picture(size());
    if (result_.exists()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, result_.get());
        glReadPixels(0, 0, size().x, size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    }
    return picture;
}

void RenderTarget::allocate() {
    texture_->bind();
    glBindFramebuffer(GL_FRAMEBUFFER, result_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_->name_.get(), 0);
    if (isSmooth_) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_.get());
        attachBuffer(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth joins the framebuffer bound last, which is the one that bind() draws into. Its sample
    // count must match the colour's, or the framebuffer is incomplete; a count of 0 gives plain
    // storage.
    attachBuffer(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::attachBuffer(GlName& buffer, unsigned format, unsigned attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, isSmooth_ ? kSmoothSamples : 0, format,
                                     size().x, size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.get());
}

} // namespace engine
