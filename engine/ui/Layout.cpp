/*
 * Runs layout in two directions: prepare() goes down the tree, so parents can size children first,
 * and arrange() comes back up, so a parent sees the sizes its children settled on.
 * Layout::arrange() compares a snapshot of handles and sizes with the last placement and skips
 * place() when they match.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(Layout, Widget) {
    FIELDS(padding, align, fit);
}

COMPONENT(LayoutItem, Component) {
    FIELDS(ignore, grow);
}

void rebuildLayout(Object& object) {
    const auto forEachWidget = [&](void (Widget::*call)()) {
        for (Component& component : object.components())
            if (auto* widget = dynamic_cast<Widget*>(&component); widget && widget->isEnabled())
                (widget->*call)();
    };
    if (const Ref<Layout> layout = object.get<Layout>())
        layout->invalidate();
    forEachWidget(&Widget::prepare);
    for (Object& child : object.children())
        if (child.isActive())
            rebuildLayout(child);
    forEachWidget(&Widget::arrange);
}

void Layout::arrange() {
    survey(present_);
    if (present_ == placed_)
        return;
    place();
    // place() may change sizes, its own included. Recording the outcome keeps those changes from
    // causing another placement next time.
    survey(placed_);
}

float Layout::startOf(int axis, float length) const {
    const float spare = innerSize()[axis] - length;
    // The share counts from the bottom but the distance from the top, so the vertical share is
    // turned round. With 200 to spare, a share of 1 starts at the top padding and 0 starts 200
    // lower.
    return axis == 0 ? padding.left + spare * align.share.x
                     : padding.top + spare * (1 - align.share.y);
}

void Layout::put(Object& child, int axis, float distance) {
    Anchoring anchoring = child.anchoring();
    Vec2 position = child.anchoredPosition();
    const float length = child.size()[axis];
    // Both anchors move to the left edge, 0, or the top edge, 1. That ends any stretch, so extra
    // must carry the whole length read above.
    anchoring.min[axis] = anchoring.max[axis] = float(axis);
    anchoring.extra[axis] = length;
    // Height 40, distance 10 and pivot 0.5 give 20 - 10 - 40 = -30: the pivot lies 30 below the
    // top.
    position[axis] = length * anchoring.pivot[axis] + (axis == 0 ? distance : -distance - length);
    child.setAnchoring(anchoring);
    child.setAnchoredPosition(position);
}

bool Layout::takesPart(const Object& child) {
    if (!child.isActive() || child.isDoomed())
        return false;
    const Ref<LayoutItem> item = child.get<LayoutItem>();
    return !item || !item->ignore;
}

void Layout::survey(std::vector<Item>& items) const {
    items.clear();
    // The object's own size comes first, so resizing it also triggers a placement.
    items.push_back({object().handle(), object().size()});
    forEachItem([&](const Object& child) { items.push_back({child.handle(), child.size()}); });
}

} // namespace engine
