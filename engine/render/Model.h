#pragma once

#include "engine/content/Asset.h"
#include "engine/render/gl/GeometryBuffer.h"

namespace engine {

/// Coloured triangles, baked from a recipe (docs/art.md) or merged from other models.
class Model {
public:
    static constexpr std::string_view kKind = "model";
    static Asset<Model> load(const AssetSource& source);
    /// What load reads.
    static std::string bytesOf(const Geometry& solid, const Geometry& translucent);

    Model(Geometry solid, Geometry translucent);

    std::string name; ///< As content names it; empty for one merged from others.

    const Geometry& solid() const { return solid_; }
    const Geometry& translucent() const { return translucent_; }
    const Bounds& bounds() const { return bounds_; }
    int triangleCount() const { return solid_.triangleCount() + translucent_.triangleCount(); }

    /// The solid triangles, uploaded on first use.
    GeometryBuffer& solidBuffer() const;
    /// Whether the segment from `from` to `to` crosses a solid triangle. The triangles are passed
    /// over a run at a time by the box around each run, measured on first use.
    bool solidCrosses(Vec3 from, Vec3 to) const;

private:
    const std::vector<Bounds>& runBoxes() const;

    Geometry solid_;
    Geometry translucent_;
    Bounds bounds_;
    mutable GeometryBuffer buffer_;
    mutable std::vector<Bounds> runBoxes_;
};

} // namespace engine
