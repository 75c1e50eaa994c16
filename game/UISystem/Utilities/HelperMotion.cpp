/*
 * Moves, scales, fades, counts, shakes and snaps over several frames. Except for `Shake`, the
 * routines hand `glide` a range, a duration and a lambda that applies the present value; `glide`
 * does the timing and calls the closing actions. `Shake` has a loop of its own, because it has no
 * target and can run in real time.
 */
#include "game/UISystem/Utilities/HelperMotion.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Helper {
namespace {

// `from` is applied before the first wait, and `to` after the loop, since a frame seldom falls
// exactly on the end: 1 s in frames of 0.4 s applies the values at 0, 0.4 and 0.8, then `to`. A
// duration of 0 skips the loop, and with it the division.
template <class T, class Apply>
Routine glide(T from, T to, float duration, Apply apply, std::vector<Action> then = {}) {
    float elapsed = 0;
    while (elapsed < duration) {
        apply(engine::mix(from, to, elapsed / duration));
        co_await nextFrame();
        elapsed += Time::delta();
    }
    apply(to);
    for (const Action& action : then)
        action();
}

Vec3 maskOf(Axis axis) {
    // In the order of `Axis`, whose value is the index: XZ is 4 and gives {1, 0, 1}. A change to
    // one needs the same change in the other.
    constexpr Vec3 kMasks[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0},
                               {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    return kMasks[int(axis)];
}

} // namespace

Routine SmoothMove(Ref<Object> object, Vec3 from, Vec3 to, float duration,
                   std::vector<Action> then) {
    return glide(
        from, to, duration, [object](Vec3 now) { object->setPosition(now); }, std::move(then));
}

Routine SmoothMove(Ref<Object> object, Vec2 from, Vec2 to, float duration,
                   std::vector<Action> then) {
    return glide(
        from, to, duration, [object](Vec2 now) { object->setAnchoredPosition(now); },
        std::move(then));
}

Routine SmoothScale(Ref<Object> object, Vec3 from, Vec3 to, float duration,
                    std::vector<Action> then) {
    return glide(
        from, to, duration, [object](Vec3 now) { object->setLocalScale(now); }, std::move(then));
}

Routine SmoothFade(Ref<Object> object, float from, float to, float duration,
                   std::vector<Action> then) {
    // Only the alpha changes. Without a graphic, the actions in `then` are not called.
    if (const Ref<engine::Graphic> graphic = object->get<engine::Graphic>())
        co_await glide(from, to, duration, [graphic](float now) { graphic->color.a = now; }, then);
    else
        Log::info("Image/Sprite Rendere not found! Fade won't work.");
}

Routine CountTo(Ref<Text> label, int from, int to, float duration, const std::string& prefix,
                const std::string& postFix) {
    // In doubles, because a float cannot hold every whole number above 16,777,216. The lambda
    // copies both strings, as the caller's may be gone by a later frame.
    return glide<double>(from, to, duration,
                         [=](double now) { label->format("{}{}{}", prefix, int(now), postFix); });
}

Routine Shake(Ref<Object> object, float duration, float magnitude, Axis axis, bool usePause) {
    const auto draw = [magnitude] { return Random::range(-magnitude, magnitude); };
    Vec3 offset(0);
    float elapsed = 0;
    while (elapsed < duration) {
        // Taking off the last offset keeps whatever else moved the object meanwhile: 5 shaken to
        // 5.2 and then moved by 1 gives a home of 6.
        const Vec3 home = object->position() - offset;
        offset = Vec3{draw(), draw(), draw()} * maskOf(axis);
        object->setPosition(home + offset);
        co_await endOfFrame();
        elapsed += usePause ? Time::delta() : Time::realDelta();
    }
    object->setPosition(object->position() - offset);
}

Routine ScrollBarSnap(Ref<Slider> scrollBar, float delay, float snapTime) {
    co_await waitSeconds(delay);
    // The way that remains sets the time, so the speed is the same from anywhere: from 0.25 with a
    // `snapTime` of 2, it takes 1.5 s.
    const float seconds = (1 - scrollBar->value) * snapTime;
    Log::info("{}", seconds);
    co_await glide(scrollBar->value, 1.f, seconds, [scrollBar, began = Time::now()](float now) {
        scrollBar->setValue(now);
        Log::info("{}:{}", float(Time::now() - began), now);
    });
}

Task ExecuteScrollBarSnap(Component* owner, Ref<Slider> scrollBar, float delay, float snapTime) {
    return owner->start(ScrollBarSnap(scrollBar, delay, snapTime));
}

void AnimationToggle(AnimationPlayer& player, const Asset<AnimationClip>& clip1,
                     const Asset<AnimationClip>& clip2) {
    // A player that holds neither clip gets `clip1`.
    player.clip = player.clip == clip1 ? clip2 : clip1;
    player.play(player.clip);
}

} // namespace Helper
