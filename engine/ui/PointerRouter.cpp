/*
 * Follows one press at a time from down to up and sends it to the controls of one target object.
 * begin() picks the target from the display list, move() may hand the press to another object once
 * it becomes a drag, and end() sends the up and perhaps a click. press_, target_ and holders_
 * describe the current press and are replaced together when it changes hands.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/World.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// A press that strays further than this, in canvas units, is a drag.
constexpr float kDragDistance = 20;

bool hears(const Control& control, bool isFromKeys) {
    return control.catchesPointer() && (!isFromKeys || control.takesKeyGestures());
}

/// The object, or else the nearest above it, with a control that `accepts`.
template <class Accepts>
Ref<Object> nearestWith(Ref<Object> object, Accepts accepts) {
    for (; object; object = object->parent()) {
        bool isFound = false;
        // Once one control accepts, the others are not asked. This matters for the wheel, where
        // asking also performs the scroll.
        forEachLive<Control>(*object, [&](Control& each) { isFound = isFound || accepts(each); });
        if (isFound)
            break;
    }
    return object;
}

Ref<Object> usableObjectAt(const DisplayList& list, Vec2 point) {
    const DisplayList::Entry* hit = list.hit(point);
    // A foremost widget that is not interactable yields null rather than what lies behind it, so
    // it still shields the widgets below.
    return hit && hit->look.isInteractable ? &hit->widget->object() : nullptr;
}

} // namespace

void PointerRouter::handle(const PointerEvent& event) {
    const Vec2 point = pixelsToCanvas(event.position);
    if (event.kind == PointerEvent::Kind::Down)
        return begin(point, event.isFromKeys);
    // While a press lasts, moves and ups from the other source are ignored; a down from either
    // starts a new press.
    if (!target_ || event.isFromKeys != press_.isFromKeys)
        return;
    // An up at a new place counts as a move first, so holders get the final position and a late
    // drag is still noticed.
    if (event.kind != PointerEvent::Kind::Cancel && point != press_.position)
        move(point);
    if (event.kind != PointerEvent::Kind::Move)
        end(event.kind == PointerEvent::Kind::Up);
}

void PointerRouter::turnWheel(Vec2 pixel, float notchesUp) {
    nearestWith(usableObjectAt(service<Ui>().survey(), pixelsToCanvas(pixel)),
                [&](Control& each) { return each.interactable && each.onWheel(notchesUp); });
}

Ref<Object> PointerRouter::targetAt(const DisplayList& list, Vec2 point, bool isFromKeys) {
    return nearestWith(usableObjectAt(list, point),
                       [&](const Control& each) { return hears(each, isFromKeys); });
}

void PointerRouter::begin(Vec2 point, bool isFromKeys) {
    // A press still in progress gets its up here, without a click.
    release();
    press_ = {.start = point, .position = point, .isFromKeys = isFromKeys};
    if (!isFromKeys)
        service<Ui>().focused = nullptr;
    giveTo(targetAt(service<Ui>().survey(), point, isFromKeys));
}

void PointerRouter::move(Vec2 point) {
    // The exchange stores the new position and yields the old one: from x = 10 to 14, delta is 4.
    press_.delta = point - std::exchange(press_.position, point);
    if (!press_.isDrag && glm::distance(point, press_.start) > kDragDistance) {
        // Set once per press, so the drag is offered a single time even if the pointer comes back.
        press_.isDrag = true;
        offerDrag();
    }
    tell(&Control::onPointerMove, press_);
}

void PointerRouter::end(bool mayClick) {
    // Worked out before the up is sent, because its handlers may change what lies under the
    // pointer.
    const bool isClick = mayClick && !press_.isFromKeys && target_ &&
                         targetAt(service<Ui>().survey(), press_.position) == target_;
    tell(&Control::onPointerUp, press_);
    for (const Ref<Control>& control : holders_)
        if (isClick && control && control->isLive() && control->interactable)
            guarded(control->type().name(), [&] { control->onPointerClick(); });
    holders_.clear();
    target_ = nullptr;
}

void PointerRouter::offerDrag() {
    const Vec2 direction = press_.position - press_.start;
    // The search starts at the target itself, so a control that wants the drag keeps it ahead of
    // those above.
    const Ref<Object> taker = nearestWith(target_, [&](const Control& each) {
        return each.interactable && hears(each, press_.isFromKeys) && each.takesDrag(direction);
    });
    if (!taker || taker == target_)
        return;
    // The old holders get their up before the new ones get their down, so the two never hold the
    // press together.
    release();
    giveTo(taker);
    // The new holder was told of a down at the start, so its first move must cover the whole way:
    // a press that went from (0, 0) to (0, 25) reports (0, 25).
    press_.delta = direction;
}

void PointerRouter::giveTo(Ref<Object> target) {
    target_ = target;
    if (!target)
        return;
    forEachLive<Control>(*target, [&](Control& each) {
        // A locked control can still be the target without becoming a holder, so it absorbs the
        // press instead of passing it to one above.
        if (each.interactable && hears(each, press_.isFromKeys))
            holders_.emplace_back(each);
    });
    tell(&Control::onPointerDown,
         {.start = press_.start, .position = press_.start, .isFromKeys = press_.isFromKeys});
}

void PointerRouter::tell(void (Control::*call)(const Press&), const Press& press) {
    for (const Ref<Control>& control : holders_)
        if (control && control->isLive())
            guarded(control->type().name(), [&] { (control.get()->*call)(press); });
}

void PointerRouter::release() {
    tell(&Control::onPointerUp, press_);
    holders_.clear();
    target_ = nullptr;
}

} // namespace engine
