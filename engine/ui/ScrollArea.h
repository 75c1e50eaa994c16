#pragma once

#include "engine/ui/PointerArea.h"

/// Lets an event hand a vector to a handler that content has bound.
template <>
struct fmt::formatter<engine::Vec2> : fmt::formatter<fmt::string_view> {
    auto format(engine::Vec2 value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{} {}", value.x, value.y);
    }
};

namespace engine {

/// A window on a larger child, which it moves by that child's anchored position. Code may move the
/// child too. Content smaller than the window rests where its pivot says.
class ScrollArea final : public Control {
public:
    Ref<Object> scrolled;
    DragAxis axis = DragAxis::Vertical;
    Vec2 velocity{0};            ///< Of the content, in canvas units a second.
    float deceleration = 0.135f; ///< The share of the speed left after a second.
    float elasticity = 0.1f;     ///< About the seconds it takes to spring back; 0 is a hard stop.
    Event<Vec2> onScroll;        ///< With position(), in each frame in which the content has moved.

    /// From (0, 0), showing the left and the bottom end, to (1, 1), the right and the top.
    Vec2 position() const;
    void setPosition(Vec2 position);
    void scrollToStart() { setPosition({0, 1}); }
    /// Scrolls at once so that the descendant is as near the middle as it can be.
    void reveal(const Object& descendant);
    /// Moves the content by that much, a drag or coasting included, as if it had always been there:
    /// for content that grows or shrinks above the window.
    void shift(Vec2 by);
    bool isDragging() const { return isDragging_; }

    bool takesKeyGestures() const override { return true; }
    bool takesDrag(Vec2 direction) const override { return runsAlong(axis, direction); }
    void onPointerDown(const Press& press) override;
    void onPointerMove(const Press& press) override;
    void onPointerUp(const Press& press) override;
    bool onWheel(float notchesUp) override;
    void influenceChildren(Look& look) const override;
    void animate(float seconds) override;
    void onDisable() override;

private:
    /// The anchored positions that the content may rest at.
    Rect limits() const;
    bool scrolls(int dimension) const;
    void jumpTo(Vec2 place);
    void coast(int dimension, float seconds);

    Vec2 grabbed_{0}; ///< Where the content would be if the ends did not hold it back.
    Vec2 lastPlace_{0};
    bool isDragging_ = false;
};

} // namespace engine
