/*
 * Copies a tree in two passes that twin_ ties together. copyShape builds the objects and
 * components and points each original at its copy, then copyFields fills in the fields while remap
 * can follow those pointers. The twins are cleared before the copy joins its new parent. No
 * component callback runs until wake, so instantiate can place the copy first.
 */
#include "engine/scene/Cloner.h"

#include "engine/content/Fields.h"
#include "engine/scene/World.h"

namespace engine {

Object& Cloner::copyInto(Object& original, Object& parent) {
    std::unique_ptr<Object> copy = copyShape(original);
    // Needs the whole shape first, because a field may refer to a part of the tree that comes
    // later.
    original.forEachInTree(copyFields);
    original.forEachInTree(forgetTwins);
    copy->name += "(Clone)";
    return parent.adopt(std::move(copy));
}

std::unique_ptr<Object> Cloner::copyShape(const Object& original) {
    auto copy = std::make_unique<Object>(original.name);
    original.twin_ = copy.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active_ = original.active_;
    copy->position_ = original.position_;
    copy->rotation_ = original.rotation_;
    copy->scale_ = original.scale_;
    copy->anchoring_ = original.anchoring_;
    // attach, unlike add, does not refresh, so onCreate waits until the fields are filled.
    for (const Component& component : original.components())
        component.twin_ = &copy->attach(component.type(), component.isEnabled());
    for (const Object& child : original.children())
        copy->adopt(copyShape(child));
    return copy;
}

void Cloner::copyFields(Object& original) {
    for (Component& component : original.components()) {
        auto& twin = static_cast<Component&>(*component.twin_);
        component.type().forEachField([&](const FieldInfo& field) {
            field.ops->copy(field.address(twin), field.address(component));
        });
    }
}

void Cloner::forgetTwins(Object& original) {
    original.twin_ = nullptr;
    for (const Component& component : original.components())
        component.twin_ = nullptr;
}

Object& instantiate(Ref<Object> original, Ref<Object> parent) {
    Object& copy = Cloner::copyInto(*original, parent ? *parent : world().root());
    Cloner::wake(copy);
    return copy;
}

Object& instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& copy = Cloner::copyInto(*original, parent ? *parent : world().root());
    // After adoption but before wake, so that onCreate and onEnable already see the new place.
    copy.setPosition(position);
    copy.setRotation(rotation);
    Cloner::wake(copy);
    return copy;
}

} // namespace engine
