#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/gl/GlName.h"

#include <span>

namespace engine {

/// A copy of some Geometry in the graphics context.
class GeometryBuffer {
public:
    bool isUploaded() const { return layout_.exists(); }
    void upload(const Geometry& geometry, bool isForOneDraw);
    /// One draw call, with the program in use.
    void draw(std::span<const Instance> instances, TriangleRun run = {});

private:
    void describeLayout();

    GlName layout_{GlName::Kind::VertexArray};
    GlName vertices_{GlName::Kind::Buffer};
    GlName indices_{GlName::Kind::Buffer};
    GlName instances_{GlName::Kind::Buffer};
    int indexCount_ = 0;
};

} // namespace engine
