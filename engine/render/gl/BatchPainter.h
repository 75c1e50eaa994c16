#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GeometryBuffer.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine {

struct FrameStats;

/// Turns a DrawList into few draw calls. A model that is large or shown often is instanced; the
/// rest, such as the joints of figures, are placed by the processor and drawn together.
class BatchPainter {
public:
    explicit BatchPainter(FrameStats& stats);

    /// A texture's top row comes first, so what is drawn for one is turned over.
    void begin(const View& view, bool isForTexture);
    void paintSolids(const DrawList& list);
    void paintTranslucents(const DrawList& list);
    /// In the sky's colour alone.
    void paintAsSky(const Model& model);

private:
    using Items = std::span<const DrawList::Item>;

    void paintBatch(Items batch);
    /// The same run of a model's triangles, drawn in one call.
    void paintRun(Items batch);
    void select(Effects effects);
    void setEffects(Effects effects);
    void flush();
    void draw(GeometryBuffer& buffer, const Geometry& geometry, std::span<const Instance> instances,
              TriangleRun run = {});

    FrameStats& stats_;
    ShaderProgram program_;
    View view_;
    Effects effects_;
    Geometry gathered_;
    GeometryBuffer stream_;
    std::vector<Instance> instances_;
    int unflushed_ = 0; ///< Triangles drawn since the last flush.
};

} // namespace engine
