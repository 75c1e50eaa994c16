#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

struct Binder;
class Material;
class Mesh;
class Model;

/// Draws the meshes below its object as a few large ones, merged once for a template and shared by
/// its copies. They can no longer move or hide one by one. An object that is inactive or holds any
/// other component is left alone, with everything below it.
class Scenery : public Drawable {
public:
    /// A part of a model that is culled on its own.
    struct Cell {
        Bounds box;
        TriangleRun run;
    };
    /// The triangles of one material. The solid ones are kept in cells; with none, the model is
    /// drawn whole.
    struct Section {
        Asset<Model> model;
        Asset<Material> material;
        std::vector<Cell> cells;
    };
    struct Shared {
        std::shared_ptr<std::vector<Section>> sections = std::make_shared<std::vector<Section>>();
    };

    Shared merged; ///< A field only so that copies take it.

    void onCreate() override;
    void submit(DrawList& list, const Mat4& placement) override;

    /// Whether a Scenery above the mesh merges it, or will once it is made.
    static bool merges(const Mesh& mesh);

private:
    void merge();
    void submitCells(DrawList& list, const Mat4& placement, const Section& section);
};

/// Content cannot set the merged meshes: this throws.
void parseField(Scenery::Shared& field, std::string_view text, const Binder& binder);

} // namespace engine
