/*
 * Moves the content by its anchored position, for drags, the wheel and calls from code, and in
 * animate() for coasting and springing back. All of them work from limits(), except shift(), which
 * moves freely. A drag keeps its unclamped place in grabbed_, while animate() compares the content
 * with lastPlace_ to measure the drag's speed and to decide whether to fire onScroll.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/content/Register.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 160;
// Below this speed, in units a second, coasting stops; within the distance below, content snaps to
// its limit.
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.25f;
/// How quickly, per second, the measured speed follows the finger.
constexpr float kSpeedTracking = 20;
/// The content follows a pull past its end by less and less, and never further than this.
constexpr float kLongestStretch = 320;

// A short pull moves the content about half as far. A pull of 640 gives 640 * 320 / (640 + 640) =
// 160.
Vec2 stretched(Vec2 pull) {
    return pull * kLongestStretch / (glm::abs(pull) + 2 * kLongestStretch);
}

} // namespace

COMPONENT(ScrollArea, Control) {
    REQUIRED(scrolled);
    FIELDS(axis, deceleration, elasticity, onScroll);
    HANDLERS(scrollToStart);
}

Vec2 ScrollArea::position() const {
    const Rect range = limits();
    const Vec2 travelled = range.max - scrolled->anchoredPosition();
    const Vec2 length = range.size();
    // A list that fits shows its end, unless it is being pulled away from it.
    const auto share = [&](int i) {
        if (length[i] > kRestDistance)
            return travelled[i] / length[i];
        return travelled[i] > kRestDistance ? 1.0f : 0.0f;
    };
    return {share(0), share(1)};
}

void ScrollArea::setPosition(Vec2 position) {
    // The limits come from the content's size, which is out of date until pending layout is done.
    rebuildLayout(object());
    const Rect range = limits();
    // The inverse of position(): 0 gives range.max and 1 gives range.min.
    jumpTo(range.max - range.size() * position);
}

void ScrollArea::reveal(const Object& descendant) {
    rebuildLayout(object());
    const Vec2 middle = object().toLocal({canvasBounds(descendant).center(), 0});
    jumpTo(scrolled->anchoredPosition() + object().rect().center() - middle);
}

void ScrollArea::shift(Vec2 by) {
    scrolled->setAnchoredPosition(scrolled->anchoredPosition() + by);
    // Moved along so that the next pointer move does not undo the shift, and animate() takes it
    // for neither speed nor scrolling.
    grabbed_ += by;
    lastPlace_ += by;
}

void ScrollArea::onPointerDown(const Press&) {
    isDragging_ = true;
    velocity = Vec2(0);
    grabbed_ = lastPlace_ = scrolled->anchoredPosition();
}

void ScrollArea::onPointerMove(const Press& press) {
    // Subtracting the transformed origin leaves the delta's turn and scale without the object's
    // own offset.
    grabbed_ += Vec2(object().toLocal({press.delta, 0}) - object().toLocal(Vec3(0)));
    const Rect range = limits();
    Vec2 place = glm::clamp(grabbed_, range.min, range.max);
    // Only the part beyond the limit is damped. grabbed_ keeps the full pull, so dragging back
    // retraces the same path.
    if (elasticity > 0)
        place += stretched(grabbed_ - place);
    const Vec2 old = scrolled->anchoredPosition();
    scrolled->setAnchoredPosition({scrolls(0) ? place.x : old.x, scrolls(1) ? place.y : old.y});
}

void ScrollArea::onPointerUp(const Press&) {
    isDragging_ = false;
}

bool ScrollArea::onWheel(float notchesUp) {
    if (axis == DragAxis::Horizontal)
        return false;
    // Notches up lower the content, towards its top end.
    jumpTo(scrolled->anchoredPosition() - Vec2(0, notchesUp * kWheelStep));
    return true;
}

void ScrollArea::influenceChildren(Look& look) const {
    look.clip = intersection(look.clip, canvasBounds(object()));
}

void ScrollArea::animate(float seconds) {
    if (seconds <= 0)
        return;
    if (isDragging_) {
        const Vec2 speed = (scrolled->anchoredPosition() - lastPlace_) / seconds;
        // At 60 frames a second the speed moves a third of the way to the new reading each frame.
        // The cap keeps a long frame from overshooting.
        velocity = glm::mix(velocity, speed, std::min(kSpeedTracking * seconds, 1.0f));
    }
    for (int dimension = 0; dimension < 2; ++dimension)
        if (!isDragging_ && scrolls(dimension))
            coast(dimension, seconds);
    // Stores the place for the next frame and compares the old one, so moves made since the last
    // call are reported together.
    if (std::exchange(lastPlace_, scrolled->anchoredPosition()) != scrolled->anchoredPosition())
        onScroll(position());
}

void ScrollArea::onDisable() {
    isDragging_ = false;
    velocity = Vec2(0);
}

Rect ScrollArea::limits() const {
    const Rect window = object().rect();
    const Anchoring& hang = scrolled->anchoring();
    const Vec2 anchor = window.min + window.size() * glm::mix(hang.min, hang.max, hang.pivot);
    // Content smaller than the window counts as filling it, which shrinks the range to a single
    // place.
    const Vec2 size = glm::max(scrolled->size() * Vec2(scrolled->localScale()), window.size());
    // Here the lower edges meet, and at the other limit the upper ones. Content of 1000 hung by
    // its top in a window of 400 ranges from 0 to 600.
    const Vec2 highest = window.min + size * hang.pivot - anchor;
    return {highest - (size - window.size()), highest};
}

bool ScrollArea::scrolls(int dimension) const {
    return axis != (dimension == 0 ? DragAxis::Vertical : DragAxis::Horizontal);
}

void ScrollArea::jumpTo(Vec2 place) {
    const Rect range = limits();
    const Vec2 old = scrolled->anchoredPosition();
    place = glm::clamp(place, range.min, range.max);
    scrolled->setAnchoredPosition({scrolls(0) ? place.x : old.x, scrolls(1) ? place.y : old.y});
    velocity = Vec2(0);
}

void ScrollArea::coast(int dimension, float seconds) {
    const Rect range = limits();
    Vec2 place = scrolled->anchoredPosition();
    // Both are references, so the steps below write into place and velocity, and held() follows
    // the current place.
    float& at = place[dimension];
    float& speed = velocity[dimension];
    const auto held = [&] { return std::clamp(at, range.min[dimension], range.max[dimension]); };
    if (elasticity > 0 && std::abs(at - held()) > kRestDistance) {
        Vec3 spring(speed);
        at = smoothDamp(Vec3(at), Vec3(held()), spring, elasticity, seconds).x;
        speed = spring.x;
    } else {
        // The power makes the slowing independent of the frame rate: 0.135 leaves about 0.967 of
        // the speed after a sixtieth of a second.
        speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::pow(deceleration, seconds);
        at += speed * seconds;
    }
    // A hard stop lands on the limit at once; a spring does so when it is close enough.
    if (at != held() && (elasticity <= 0 || std::abs(at - held()) <= kRestDistance)) {
        at = held();
        speed = 0;
    }
    scrolled->setAnchoredPosition(place);
}

} // namespace engine
