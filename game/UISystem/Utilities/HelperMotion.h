#pragma once

#include "game/UISystem/Utilities/HelperRoutines.h"

/// The toolbox: routines that move things at a steady pace, in game time. Each ends exactly on its
/// target, and then calls the actions in `then`.
namespace Helper {

enum class Axis { X, Y, Z, XY, XZ, YZ, ALL };

/// In the world; the second form moves the anchored position.
Routine SmoothMove(Ref<Object> object, Vec3 from, Vec3 to, float duration,
                   std::vector<Action> then = {});
Routine SmoothMove(Ref<Object> object, Vec2 from, Vec2 to, float duration,
                   std::vector<Action> then = {});
Routine SmoothScale(Ref<Object> object, Vec3 from, Vec3 to, float duration,
                    std::vector<Action> then = {});
/// Fades the object's image or text.
Routine SmoothFade(Ref<Object> object, float from, float to, float duration,
                   std::vector<Action> then = {});
Routine CountTo(Ref<Text> label, int from, int to, float duration, const std::string& prefix = {},
                const std::string& postFix = {});
/// Without `usePause` it runs in real time.
Routine Shake(Ref<Object> object, float duration, float magnitude, Axis axis, bool usePause);

/// After the delay, takes the bar to 1; the whole way takes `snapTime`.
Routine ScrollBarSnap(Ref<Slider> scrollBar, float delay, float snapTime);
Task ExecuteScrollBarSnap(Component* owner, Ref<Slider> scrollBar, float delay, float snapTime);

/// Plays whichever of the two is not the player's default clip, and makes it that.
void AnimationToggle(AnimationPlayer& player, const Asset<AnimationClip>& clip1,
                     const Asset<AnimationClip>& clip2);

} // namespace Helper
