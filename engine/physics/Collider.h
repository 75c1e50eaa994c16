#pragma once

#include "engine/core/Reflect.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

ENUM(ColliderForm, Box, Sphere)

/// A solid or a trigger that turns and scales with its object. Move the object as you like: the
/// motion is swept. A collider that has just become live counts as having been there all along.
class Collider : public Component {
public:
    ColliderForm form = ColliderForm::Box;
    Vec3 center{0};
    Vec3 size{1};
    float radius = 0.5f;
    bool isTrigger = false;
    /// A body that meets it just below its top steps onto it.
    bool climbable = true;

    /// Where the last frame left it.
    const Shape& shape() const;
    Bounds bounds() const { return shape().bounds; }
    /// How far it moved in the last frame.
    Vec3 motion() const { return motion_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Body;
    friend class Physics;

    Shape measure() const;
    void follow();

    mutable Shape shape_;
    Vec3 motion_{0};
    bool isNew_ = true;
    Seat seat_;
};

} // namespace engine
