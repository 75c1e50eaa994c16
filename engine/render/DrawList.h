#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/View.h"

#include <array>

namespace engine {

class Material;
class Model;

/// Which of a view's effects something takes. Only things that agree share a draw call.
struct Effects {
    bool fog = true;
    bool bend = true;

    auto operator<=>(const Effects&) const = default;
};

/// What one view can see, sorted for drawing. It is refilled for each view and keeps its memory.
class DrawList {
public:
    struct Item {
        const Model* model = nullptr;       ///< Null for translucent geometry.
        const Geometry* geometry = nullptr; ///< Must last until the list is drawn.
        Instance instance;
        Effects effects;
        float distance = 0;
        int arrival = 0;
        int batch = 0;   ///< The arrival of the first item with the same model.
        TriangleRun run; ///< Of the model's solid triangles.
    };

    /// Collects from every drawable that the view may see.
    void fill(const View& view);
    /// Starts an empty list, to be added to and sorted by hand.
    void reset(const View& view);
    void sort();

    const View& view() const { return view_; }

    /// A run of solid triangles is drawn on its own, never as one of many copies or by hand: the
    /// model must have no translucent triangles, a material with no alpha, and no mirror.
    void add(const Model& model, const Mat4& placement, const Material* material = nullptr,
             Color color = {}, Color tint = {}, TriangleRun run = {});
    /// Translucent triangles that are already in the view's space.
    void add(const Geometry& geometry, Vec3 centre);

    /// Those that share a model and effects are neighbours.
    const std::vector<Item>& solids() const { return solids_; }
    /// From the farthest to the nearest.
    const std::vector<Item>& translucents() const { return translucents_; }
    bool isEmpty() const { return solids_.empty() && translucents_.empty(); }

    /// Whether the view may see a box: it is in view, and nearer than where the fog hides all.
    bool canSee(Bounds box, Effects effects = {}) const;
    static Effects effectsOf(const Material* material);

private:
    void addTranslucent(Item item, const Geometry& geometry);

    View view_;
    std::array<Vec4, 6> frustum_{};
    std::vector<Item> solids_;
    std::vector<Item> translucents_;
    int arrivals_ = 0;
};

} // namespace engine
