/*
 * Keeps the tree of objects, in which a parent owns its children and an object its components. A
 * move takes the object out with detach, hands it to adopt and then calls refreshActivity, which
 * first updates activeInScene_ down the tree and only then lets components make their callbacks.
 * destroy passes the request to the world, while retire makes the closing callbacks of a whole
 * tree and frees no object.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Object::~Object() = default;

Object& Object::create(std::string name, Ref<Object> parent) {
    Object& holder = parent ? *parent : world().root();
    Object& made = holder.adopt(std::make_unique<Object>(std::move(name)));
    made.refreshActivity();
    return made;
}

void Object::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        refreshActivity();
}

void Object::destroy(float delay) {
    // An earlier mark stays: destroy(0) followed by destroy(5) leaves the object doomed.
    doomed_ = doomed_ || delay <= 0;
    world().doom(*this, delay);
}

void Object::destroyChildren() {
    for (Object& each : children())
        each.destroy();
}

void Object::keepAcrossScenes() {
    persistent_ = true;
    if (parent())
        setParentKeepingWorld({});
}

Ref<Object> Object::parent() const {
    // A scene root is not shown as a parent, so an object directly under one counts as having
    // none.
    return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

void Object::setParent(Ref<Object> parent) {
    Object& holder = parent ? *parent : world().root();
    // Checked before anything moves. An object without a parent_ has no list to be detached from,
    // and a holder inside this tree would close a cycle. isInside counts the object itself, so it
    // cannot become its own parent either.
    if (!parent_ || holder.isInside(*this))
        throw Error("{} cannot become a child of {}", name, holder.name);
    holder.adopt(detach());
    refreshActivity();
}

void Object::setParentKeepingWorld(Ref<Object> parent) {
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    setParent(parent);
    setPosition(oldPosition);
    setRotation(oldRotation);
    // A world scale of 6 under a parent scaled by 2 needs a local scale of 3. If the parent is
    // flat along an axis there is nothing to divide by, and the local scale stays as it was.
    if (const Vec3 inherited = parent_->worldScale(); inherited.x * inherited.y * inherited.z != 0)
        setLocalScale(oldScale / inherited);
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount())
        throw Error("{} has no child {}", name, index);
    return *children_[size_t(index)];
}

int Object::siblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

Ref<Object> Object::find(std::string_view wanted) const {
    for (Object& each : children()) {
        if (each.name == wanted)
            return each;
        // Depth first: a match anywhere below the first child wins over the second child itself.
        if (const Ref<Object> deeper = each.find(wanted))
            return deeper;
    }
    return {};
}

Component& Object::add(const ComponentType& type) {
    Component& component = attach(type, true);
    // On an active object, onCreate and onEnable run before add returns.
    component.refresh();
    return component;
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->markStale();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    // Ownership leaves the slot first, or erase would destroy this object.
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

Component& Object::attach(const ComponentType& type, bool enabled) {
    Component& component = *components_.emplace_back(type.create());
    component.object_ = this;
    component.type_ = &type;
    component.enabled_ = enabled;
    return component;
}

void Object::remove(Component& component) {
    component.retire();
    // Looked up by address after the callbacks, which may have changed the list.
    std::erase_if(components_, [&](const auto& each) { return each.get() == &component; });
}

void Object::refreshActivity() {
    const bool parentIsActive = parent_ && parent_->activeInScene_;
    // Switching on an object under an inactive parent ends here: true && false is still false.
    if (activeInScene_ == (active_ && parentIsActive))
        return;
    // Two passes, so that every callback sees the whole tree in its new state.
    spreadActivity(parentIsActive);
    refreshComponents();
}

void Object::spreadActivity(bool parentIsActive) {
    activeInScene_ = active_ && parentIsActive;
    // Routines end in this first pass, before any onDisable runs.
    if (!activeInScene_)
        for (Component& component : components())
            component.stopRoutines();
    // A child that is switched off itself is inactive either way, as is all below it.
    for (Object& each : children())
        if (each.active_)
            each.spreadActivity(activeInScene_);
}

void Object::refreshComponents() {
    for (Component& component : components())
        component.refresh();
    // A callback may take its object out of this list, or reorder the list: go round again then.
    for (size_t i = 0; i < children_.size();) {
        Object* each = children_[i].get();
        each->refreshComponents();
        // The pointer is only compared, since the child may be gone by now. If the second of three
        // children leaves, slot 1 holds the third and the loop restarts at 0. Repeating is
        // harmless, because refresh makes no callback when nothing has changed.
        i = i < children_.size() && children_[i].get() == each ? i + 1 : 0;
    }
}

void Object::retire() {
    // The whole tree is marked before the first callback, so that no onDisable or onDestroy finds
    // a part of it still active.
    forEachInTree([](Object& each) {
        each.doomed_ = true;
        each.activeInScene_ = false;
    });
    forEachInTree([](Object& each) {
        for (Component& component : each.components())
            component.retire();
    });
}

} // namespace engine
