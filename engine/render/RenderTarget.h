#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

/// Colour and depth to draw into, away from the window. Its storage is made when first bound.
class RenderTarget {
public:
    /// A smooth target takes several samples of each pixel.
    explicit RenderTarget(Pixels size, bool isSmooth = false);

    Pixels size() const { return texture_->size(); }
    bool isSmooth() const { return isSmooth_; }
    /// Discards what was drawn, if the size differs.
    void resize(Pixels size);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Sends drawing here, to the whole of it.
    void bind();
    /// Ends the drawing, and leaves the result bound for reading.
    void resolve();
    /// The texture as it was last resolved; transparent if it never was.
    Picture read();

private:
    void allocate();
    void attachBuffer(GlName& buffer, unsigned format, unsigned attachment);

    bool isSmooth_;
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
    GlName result_{GlName::Kind::Framebuffer};
    GlName sampled_{GlName::Kind::Framebuffer};
    GlName samples_{GlName::Kind::Renderbuffer};
    GlName depth_{GlName::Kind::Renderbuffer};
};

} // namespace engine
