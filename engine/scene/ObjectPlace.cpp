/*
 * Keeps an object's local place and works out its world matrix and size on demand. A setter that
 * changes a value marks the object and its descendants stale, and the next read recomputes them,
 * ancestors first. World setters convert to the parent's terms and go through the local ones.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// The inverse of a placement. An axis scaled to nothing, as pages do with z, counts as unscaled.
Mat4 undo(Mat4 matrix) {
    // A zero column would leave the matrix without an inverse, so it gets a 1 on the diagonal:
    // with z scaled to 0, column 2 becomes (0, 0, 1).
    for (int axis = 0; axis < 3; ++axis)
        if (Vec3(matrix[axis]) == Vec3(0))
            matrix[axis][axis] = 1;
    return glm::inverse(matrix);
}

} // namespace

void Object::setLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position)
        markStale();
}

void Object::setLocalRotation(Quat rotation) {
    if (std::exchange(rotation_, rotation) != rotation)
        markStale();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale)
        markStale();
}

void Object::setPosition(Vec3 position) {
    setLocalPosition((parent() ? parent_->toLocal(position) : position) - anchorPoint());
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Vec3 Object::toLocal(Vec3 world) const {
    return undo(worldMatrix()) * Vec4(world, 1);
}

void Object::setAnchoring(const Anchoring& anchoring) {
    if (std::exchange(anchoring_, anchoring) != anchoring)
        markStale();
}

Vec2 Object::size() const {
    if (stale_)
        updateWorld();
    return size_;
}

void Object::setSize(Vec2 size) {
    Anchoring resized = anchoring_;
    // Takes out what the anchors already span: in a parent 200 wide, with anchors at 0 and 1, a
    // width of 150 stores -50.
    resized.extra = size - (parent_ ? parent_->size() * (resized.max - resized.min) : Vec2(0));
    setAnchoring(resized);
}

Rect Object::rect() const {
    const Vec2 extent = size();
    return {-extent * anchoring_.pivot, extent * (1.0f - anchoring_.pivot)};
}

void Object::markStale() {
    if (std::exchange(stale_, true))
        return;
    for (const auto& each : children_)
        each->markStale();
}

Vec3 Object::anchorPoint() const {
    if (!parent_)
        return Vec3(0);
    const Vec2 anchor = anchoring_.min + (anchoring_.max - anchoring_.min) * anchoring_.pivot;
    // Measured from the parent's pivot: with the parent 200 wide, its pivot at 0.5 and both
    // anchors at 1, x is 100.
    return {parent_->size() * (anchor - parent_->anchoring_.pivot), 0};
}

void Object::updateWorld() const {
    // Must come first: anchorPoint() asks for the parent's size, which refreshes a stale parent,
    // and the direct reads of its world_ and size_ below rely on that.
    const Vec3 origin = position_ + anchorPoint();
    if (rotation_ == kNoRotation && parent_) {
        const Mat4& outer = parent_->world_;
        world_ = {outer[0] * scale_.x, outer[1] * scale_.y, outer[2] * scale_.z,
                  outer * Vec4(origin, 1)};
    } else {
        const Mat4 turn = glm::mat4_cast(rotation_);
        world_ = {turn[0] * scale_.x, turn[1] * scale_.y, turn[2] * scale_.z, Vec4(origin, 1)};
        if (parent_)
            world_ = parent_->world_ * world_;
    }
    size_ = anchoring_.extra;
    if (parent_)
        size_ += parent_->size_ * (anchoring_.max - anchoring_.min);
    stale_ = false;
}

} // namespace engine
