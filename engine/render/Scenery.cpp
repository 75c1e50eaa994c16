#include "engine/render/Scenery.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSectionLength = 40;

struct Draft {
    int stretch;
    Asset<Material> material;
    Geometry solid;
    Geometry translucent;
};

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

Draft& draftFor(std::vector<Draft>& drafts, float z, const Asset<Material>& material) {
    const int stretch = int(std::floor(z / kSectionLength));
    const auto found = std::ranges::find_if(drafts, [&](const Draft& each) {
        return each.stretch == stretch && each.material == material;
    });
    return found != drafts.end() ? *found : drafts.emplace_back(Draft{stretch, material});
}

} // namespace

void parseField(Scenery::Shared&, std::string_view, const Binder&) {
    throw Error("content cannot set this");
}

COMPONENT(Scenery, Component) {
    FIELDS(merged);
}

void Scenery::onCreate() {
    forEachStillMesh(object(), [](Mesh& mesh) { mesh.setEnabled(false); });
}

void Scenery::submit(DrawList& list, const Mat4& placement) {
    if (merged.sections->empty())
        merge();
    for (const auto& [model, material] : *merged.sections)
        list.add(*model, placement, material.get());
}

void Scenery::merge() {
    std::vector<Draft> drafts;
    forEachStillMesh(object(), [&](const Mesh& mesh) {
        if (!mesh.model)
            return;
        const Mat4 placement = placementIn(&object(), mesh.object());
        const Instance instance{glm::transpose(placement), channelsOf(mesh.color),
                                channelsOf(mesh.tint)};
        Draft& draft = draftFor(drafts, placement[3].z, mesh.material);
        draft.solid.append(mesh.model->solid(), instance);
        draft.translucent.append(mesh.model->translucent(), instance);
    });
    for (Draft& each : drafts)
        merged.sections->push_back(
            {std::make_shared<Model>(std::move(each.solid), std::move(each.translucent)),
             each.material});
}

} // namespace engine
