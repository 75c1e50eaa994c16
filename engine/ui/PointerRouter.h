#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/DisplayList.h"

namespace engine {

/// Follows the one pointer, and tells the controls that each press belongs to.
class PointerRouter {
public:
    void handle(const PointerEvent& event);
    void turnWheel(Vec2 pixel, float notchesUp);

    /// The object whose controls a press at that canvas point would reach; empty for none.
    static Ref<Object> targetAt(const DisplayList& list, Vec2 point, bool isFromKeys = false);

private:
    void begin(Vec2 point, bool isFromKeys);
    void move(Vec2 point);
    void end(bool mayClick);
    void offerDrag();
    void giveTo(Ref<Object> target);
    void tell(void (Control::*call)(const Press&), const Press& press);
    void release();

    Press press_;
    Ref<Object> target_;
    std::vector<Ref<Control>> holders_; ///< The target's controls that have had the down.
};

} // namespace engine
