/*
 * Builds a flat, ordered list of live widgets by walking each canvas tree depth first, handing an
 * inherited look down by value. Callers add the canvases and then call finish(), which sorts and
 * trims; hit() relies on that order, since it searches from the back of the list for the foremost
 * match. The entries keep bare widget pointers, so the list must be rebuilt once objects are gone.
 */
#include "engine/ui/DisplayList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Geometry.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

constexpr float kEdgeTolerance = 0.5f;

bool hidesDisplay(const DisplayList::Entry& entry) {
    if (entry.look.alpha < 1 || !entry.widget->isOpaque())
        return false;
    const Object& object = entry.widget->object();
    // The canvas is centred on the origin, so one corner and its mirrored signs give all four.
    // Each is drawn in by half a unit, to x = 539.5 on a display 1080 units wide, so that rounding
    // does not spoil a full cover.
    const Vec2 corner = canvasRect().max - kEdgeTolerance;
    const Vec2 corners[] = {corner, -corner, {corner.x, -corner.y}, {-corner.x, corner.y}};
    return std::ranges::all_of(corners, [&](Vec2 point) {
        return entry.look.clip.contains(point) && holdsPoint(object, point);
    });
}

} // namespace

bool isSwitchedOn(const Object& object) {
    static const ComponentType& canvas = ComponentType::of<Canvas>();
    if (!object.isActive())
        return false;
    for (const Component& component : object.components())
        if (&component.type() == &canvas)
            return component.isLive();
    return true;
}

void DisplayList::add(const Object& outermostCanvas) {
    collect(outermostCanvas, {.clip = canvasRect()});
}

void DisplayList::finish() {
    std::ranges::sort(entries_, {},
                      [](const Entry& each) { return std::pair(each.look.order, each.sequence); });
    // Searching from the front finds the foremost cover, which lets the most entries go.
    const auto cover = std::ranges::find_if(entries_ | std::views::reverse, hidesDisplay);
    coversDisplay_ = cover != entries_.rend();
    // base() points one past the entry found, so the step back keeps the cover itself.
    if (coversDisplay_)
        entries_.erase(entries_.begin(), cover.base() - 1);
}

const DisplayList::Entry* DisplayList::hit(Vec2 point) const {
    const auto found = std::ranges::find_if(entries_ | std::views::reverse, [&](const Entry& each) {
        return each.look.blocksPointer && each.widget->catchesPointer() &&
               each.look.clip.contains(point) && holdsPoint(each.widget->object(), point);
    });
    return found == entries_.rend() ? nullptr : &*found;
}

const DisplayList::Entry* DisplayList::find(const Widget& widget) const {
    const auto found = std::ranges::find(entries_, &widget, &Entry::widget);
    return found == entries_.end() ? nullptr : &*found;
}

void DisplayList::collect(const Object& object, Look look) {
    if (!isSwitchedOn(object))
        return;
    // All widgets of the object shape the look before the first is listed, so their entries share
    // one look whatever the component order.
    forEachLive<Widget>(object, [&](const Widget& widget) { widget.influence(look); });
    if (look.alpha <= 0)
        return;
    // Changes meant for children go into a copy: a mask, for example, does not clip its own
    // object.
    Look inner = look;
    forEachLive<Widget>(object, [&](Widget& widget) {
        entries_.push_back({&widget, look, entries_.size()});
        widget.influenceChildren(inner);
    });
    for (const Object& child : object.children())
        collect(child, inner);
}

} // namespace engine
