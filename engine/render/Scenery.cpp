#include "engine/render/Scenery.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace engine {
namespace {

// A solid triangle goes to the cell that holds its middle: a stretch along z, and the band on
// either side of the middle or between them. What is behind the camera, beside the view or past the
// fog is left out by cells, even where one model spans the whole object, and the cells in view that
// follow each other are drawn in one call. A translucent triangle goes to a model of its
// cell's.
constexpr float kCellLength = 20;
constexpr float kSideBand = 9; ///< How far from the middle the bands on either side begin.

struct Draft {
    Asset<Material> material;
    Geometry solid;
    Geometry translucent;
};

/// Along z, then by band: a view along the road sees cells that follow each other.
using CellKey = std::pair<int, int>;

CellKey cellOf(Vec3 middle) {
    const int band = middle.x < -kSideBand ? 0 : middle.x > kSideBand ? 2 : 1;
    return {int(std::floor(middle.z / kCellLength)), band};
}

/// Copies the triangles of `from` to the geometries that `into` picks for them, with their corners.
template <class Into>
void scatter(const Geometry& from, Into&& into) {
    // The geometries' places must stay put while this runs.
    std::vector<std::pair<const Geometry*, std::uint32_t>> copies(from.vertices.size());
    for (size_t first = 0; first + 2 < from.indices.size(); first += 3) {
        const auto corner = [&](size_t i) {
            return from.vertices[from.indices[first + i]].position;
        };
        Geometry& to = into((corner(0) + corner(1) + corner(2)) / 3.0f);
        for (size_t i = 0; i < 3; ++i) {
            auto& [owner, index] = copies[from.indices[first + i]];
            if (owner != &to) {
                owner = &to;
                index = std::uint32_t(to.vertices.size());
                to.vertices.push_back(from.vertices[from.indices[first + i]]);
            }
            to.indices.push_back(index);
        }
    }
}

/// Appends `from`, whose indices count from its own first vertex.
TriangleRun append(Geometry& to, const Geometry& from) {
    const auto first = std::uint32_t(to.vertices.size());
    const TriangleRun run{std::uint32_t(to.indices.size()), std::uint32_t(from.indices.size())};
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (const std::uint32_t index : from.indices)
        to.indices.push_back(first + index);
    return run;
}

/// Whether the triangles can be drawn by runs; see DrawList::add.
bool takesRuns(const Material* material) {
    return !material || (material->color.a >= 1 && !material->additive);
}

/// One model for each cell.
void addEach(std::map<CellKey, Geometry>& cells, bool isSolid, const Asset<Material>& material,
             std::vector<Scenery::Section>& sections) {
    for (Geometry& cell : std::views::values(cells))
        sections.push_back({isSolid ? std::make_shared<Model>(std::move(cell), Geometry{})
                                    : std::make_shared<Model>(Geometry{}, std::move(cell)),
                            material});
}

/// One model whose cells are drawn by runs.
void addJoined(const std::map<CellKey, Geometry>& cells, const Asset<Material>& material,
               std::vector<Scenery::Section>& sections) {
    Geometry solid;
    std::vector<Scenery::Cell> runs;
    for (const Geometry& cell : std::views::values(cells))
        runs.push_back({cell.bounds(), append(solid, cell)});
    if (!solid.isEmpty())
        sections.push_back(
            {std::make_shared<Model>(std::move(solid), Geometry{}), material, std::move(runs)});
}

void addSections(const Draft& draft, std::vector<Scenery::Section>& sections) {
    std::map<CellKey, Geometry> solids; // Whose places stay put as it grows.
    std::map<CellKey, Geometry> translucents;
    scatter(draft.solid, [&](Vec3 middle) -> Geometry& { return solids[cellOf(middle)]; });
    scatter(draft.translucent,
            [&](Vec3 middle) -> Geometry& { return translucents[cellOf(middle)]; });
    if (takesRuns(draft.material.get()))
        addJoined(solids, draft.material, sections);
    else
        addEach(solids, true, draft.material, sections);
    addEach(translucents, false, draft.material, sections);
}

bool isStill(const Object& object) {
    for (const Component& component : object.components())
        if (&component.type() != &ComponentType::of<Mesh>())
            return false;
    return object.isActive();
}

template <class Visit>
void forEachStillMesh(const Object& parent, Visit&& visit) {
    for (const Object& child : parent.children()) {
        if (!isStill(child))
            continue;
        for (Component& mesh : child.components())
            visit(static_cast<Mesh&>(mesh));
        forEachStillMesh(child, visit);
    }
}

Draft& draftFor(std::vector<Draft>& drafts, const Asset<Material>& material) {
    const auto found = std::ranges::find(drafts, material, &Draft::material);
    return found != drafts.end() ? *found : drafts.emplace_back(Draft{material});
}

} // namespace

void parseField(Scenery::Shared&, std::string_view, const Binder&) {
    throw Error("content cannot set this");
}

COMPONENT(Scenery, Component) {
    FIELDS(merged);
}

bool Scenery::merges(const Mesh& mesh) {
    for (Ref<Object> each = mesh.object(); isStill(*each);) {
        const Ref<Object> parent = each->parent();
        if (!parent)
            return false;
        if (parent->get<Scenery>())
            return true;
        each = parent;
    }
    return false;
}

void Scenery::onCreate() {
    forEachStillMesh(object(), [](Mesh& mesh) { mesh.setEnabled(false); });
}

void Scenery::submit(DrawList& list, const Mat4& placement) {
    if (merged.sections->empty())
        merge();
    const bool isMirrored = glm::determinant(glm::mat3(placement)) < 0;
    for (const Section& section : *merged.sections) {
        if (section.cells.empty() || isMirrored)
            list.add(*section.model, placement, section.material.get());
        else
            submitCells(list, placement, section);
    }
}

void Scenery::submitCells(DrawList& list, const Mat4& placement, const Section& section) {
    const Effects effects = DrawList::effectsOf(section.material.get());
    TriangleRun run;
    const auto flush = [&] {
        if (run.count > 0)
            list.add(*section.model, placement, section.material.get(), {}, {}, run);
    };
    for (const auto& [box, cellRun] : section.cells) {
        if (!list.canSee(box.transformed(placement), effects))
            continue;
        if (run.count > 0 && run.first + run.count == cellRun.first) {
            run.count += cellRun.count;
        } else {
            flush();
            run = cellRun;
        }
    }
    flush();
}

void Scenery::merge() {
    std::vector<Draft> drafts;
    forEachStillMesh(object(), [&](const Mesh& mesh) {
        if (!mesh.model)
            return;
        const Mat4 placement = placementIn(&object(), mesh.object());
        const Instance instance{glm::transpose(placement), channelsOf(mesh.color),
                                channelsOf(mesh.tint)};
        Draft& draft = draftFor(drafts, mesh.material);
        draft.solid.append(mesh.model->solid(), instance);
        draft.translucent.append(mesh.model->translucent(), instance);
    });
    for (const Draft& each : drafts)
        addSections(each, *merged.sections);
}

} // namespace engine
