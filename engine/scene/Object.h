#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Walks a list of owned things by position, so the list may grow during the walk.
template <class T>
class OwnedRange {
public:
    using List = std::vector<std::unique_ptr<T>>;

    struct Iterator {
        const List* list;
        size_t index;

        T& operator*() const { return *(*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size(); }
    };

    explicit OwnedRange(const List& list) : list_(list) {}
    Iterator begin() const { return {&list_, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const List& list_;
};

/// How an object's rectangle hangs in its parent's. Anchors and pivot run from (0, 0), the lower
/// left, to (1, 1). Objects outside pages keep the defaults, and have no size.
struct Anchoring {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    Vec2 pivot{0.5f};
    Vec2 extra{0}; ///< Added to the span between the anchors; with equal anchors, the size.

    bool operator==(const Anchoring&) const = default;
};

/// A node of the scene: a name, a place, ordered children and components, all of which it owns.
/// A template is a tree of objects outside the scene; its components get no calls.
class Object final : public Entity {
public:
    explicit Object(std::string name = {}) : name(std::move(name)) {}
    ~Object() override;

    /// A new, empty object in the scene; at its top without a parent.
    static Object& create(std::string name, Ref<Object> parent = {});

    std::string name;
    std::string tag;
    int layer = 0; ///< See Layers.h.

    // Lifetime

    bool isActive() const { return active_; }
    /// Active, as are all its ancestors, and not part of a template.
    bool isActiveInScene() const { return activeInScene_; }
    void setActive(bool active);

    /// At the frame's end, or after `delay` seconds of game time.
    void destroy(float delay = 0);
    void destroyChildren();
    bool isDoomed() const { return doomed_; }
    /// Moves this object to the top of the scene, where scene loads then leave it alone.
    void keepAcrossScenes();

    // The tree. Searches go depth first, and include inactive objects.

    /// Empty at the top of the scene.
    Ref<Object> parent() const;
    /// Makes this the last child, keeping its local place. No parent is the top of the scene.
    void setParent(Ref<Object> parent);
    void setParentKeepingWorld(Ref<Object> parent);
    bool isInside(const Object& ancestor) const;

    OwnedRange<Object> children() const { return OwnedRange(children_); }
    int childCount() const { return int(children_.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const;
    int siblingIndex() const;

    /// The first descendant of that name.
    Ref<Object> find(std::string_view wanted) const;

    /// Calls `visit` with this object and every descendant, parents first.
    template <class Visit>
    void forEachInTree(Visit&& visit) {
        visit(*this);
        for (Object& each : children())
            each.forEachInTree(visit);
    }

    // Components

    OwnedRange<Component> components() const { return OwnedRange(components_); }

    template <class T>
    T& add() {
        return static_cast<T&>(add(ComponentType::of<T>()));
    }
    Component& add(const ComponentType& type);

    template <class T>
    Ref<T> get() const {
        for (Component& component : components())
            if (T* match = dynamic_cast<T*>(&component))
                return match;
        return {};
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> getAbove() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->getAbove<T>();
    }
    /// On this object or the first descendant that has one.
    template <class T>
    Ref<T> getBelow() const {
        Ref<T> found = get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i)
            found = children_[i]->getBelow<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> getAllBelow() {
        std::vector<Ref<T>> found;
        forEachInTree([&](Object& each) {
            for (Component& component : each.components())
                if (T* match = dynamic_cast<T*>(&component))
                    found.push_back(match);
        });
        return found;
    }

    // The place within the parent. In a page, the position is the pivot's offset from the anchors.

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localAngles() const { return toEuler(rotation_); }
    void setLocalAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    // The place in the world

    const Mat4& worldMatrix() const {
        if (stale_)
            updateWorld();
        return world_;
    }
    Vec3 position() const { return worldMatrix()[3]; }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 angles() const { return toEuler(rotation()); }
    void setAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * kForward; }

    Vec3 toWorld(Vec3 local) const { return worldMatrix() * Vec4(local, 1); }
    Vec3 toLocal(Vec3 world) const;
    /// Both are about the object's own axes.
    void translate(Vec3 offset) { setLocalPosition(position_ + rotation_ * offset); }
    void rotate(Vec3 degrees) { setLocalRotation(glm::normalize(rotation_ * fromEuler(degrees))); }

    // The rectangle, for objects in pages

    const Anchoring& anchoring() const { return anchoring_; }
    void setAnchoring(const Anchoring& anchoring);
    Vec2 anchoredPosition() const { return position_; }
    void setAnchoredPosition(Vec2 position) { setLocalPosition({position, position_.z}); }
    Vec2 size() const;
    void setSize(Vec2 size);
    /// In the object's own space, whose origin is the pivot.
    Rect rect() const;

private:
    friend class Cloner;
    friend class SceneBuilder;
    friend class World;

    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    Component& attach(const ComponentType& type, bool enabled);
    void remove(Component& component);

    void refreshActivity();
    void spreadActivity(bool parentIsActive);
    void refreshComponents();
    void retire();

    void markStale();
    void updateWorld() const;
    Vec3 anchorPoint() const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
    bool isSceneRoot_ = false;

    mutable bool stale_ = true; ///< If set, it is set on every descendant too.
    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    Anchoring anchoring_;
    mutable Vec2 size_{0};
    mutable Mat4 world_{1};
};

/// Copies a template or an object of the scene, with the listed fields of its components and with
/// references among its parts pointing at their copies. The copy is named "Name(Clone)", keeps the
/// local place, and has had onCreate and onEnable if it is active.
Object& instantiate(Ref<Object> original, Ref<Object> parent = {});
/// The same, placed in the world.
Object& instantiate(Ref<Object> original, Vec3 position, Quat rotation = kNoRotation,
                    Ref<Object> parent = {});

/// Copies the component's object, and returns the copy's component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& instantiate(Ref<T> original, Ref<Object> parent = {}) {
    return *instantiate(Ref<Object>(original->object()), parent).template get<T>();
}

} // namespace engine
