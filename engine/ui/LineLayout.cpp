/*
 * Lays children along one axis, sharing the spare length among those that grow, and lines them up
 * across it. Lengths are set in prepare() for the children's own layout, and again in place()
 * before positions are worked out.
 */
#include "engine/ui/LineLayout.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(LineLayout, Layout) {
    FIELDS(spacing, share);
}
COMPONENT(RowLayout, LineLayout) {}
COMPONENT(ColumnLayout, LineLayout) {}

void LineLayout::prepare() {
    float shares = 0;
    // One spacing is added because the loop takes one off per child. With 300 inside, spacing 10,
    // a fixed child of 80 and two that grow by 1 and 3, 200 is left: they get 50 and 150.
    float spare = innerSize()[axis_] + spacing;
    forEachItem([&](const Object& child) {
        shares += growthOf(child);
        spare -= spacing + (growthOf(child) > 0 ? 0 : child.size()[axis_]);
    });
    if (shares > 0)
        forEachItem([&](Object& child) {
            if (growthOf(child) > 0)
                setLength(child, axis_, std::max(spare, 0.0f) * growthOf(child) / shares);
        });
}

void LineLayout::place() {
    // Children may have changed their lengths while arranging themselves, so the spare length is
    // shared out again.
    prepare();
    const float length = contentLength();
    if (fit)
        setLength(object(), axis_, length + padding.total()[axis_]);
    const int across = 1 - axis_;
    float distance = startOf(axis_, length);
    forEachItem([&](Object& child) {
        put(child, axis_, distance);
        if (child.anchoring().min[across] == child.anchoring().max[across])
            put(child, across, startOf(across, child.size()[across]));
        distance += child.size()[axis_] + spacing;
    });
}

float LineLayout::growthOf(const Object& child) const {
    const Ref<LayoutItem> item = child.get<LayoutItem>();
    return item && item->grow > 0 ? item->grow : float(share);
}

float LineLayout::contentLength() const {
    // Starting one spacing short cancels the one after the last child; an empty line ends at zero.
    float length = -spacing;
    forEachItem([&](const Object& child) { length += child.size()[axis_] + spacing; });
    return std::max(length, 0.0f);
}

} // namespace engine
