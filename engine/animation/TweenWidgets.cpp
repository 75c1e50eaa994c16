/*
 * Fades and fills widgets by tweening one float inside them. Images and texts keep their alpha
 * within a colour, so those fades hand over the float itself, while the other two name a direct
 * member by its pointer.
 */
#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

Tween Tween::fade(Component* owner, Ref<Image> target, float to, float seconds) {
    return changeMember(owner, target, target->color.a, to, seconds);
}

Tween Tween::fade(Component* owner, Ref<Text> target, float to, float seconds) {
    return changeMember(owner, target, target->color.a, to, seconds);
}

Tween Tween::fade(Component* owner, Ref<CanvasGroup> target, float to, float seconds) {
    return field(owner, target, &CanvasGroup::alpha, to, seconds);
}

Tween Tween::fill(Component* owner, Ref<Image> target, float to, float seconds) {
    return field(owner, target, &Image::fillAmount, to, seconds);
}

} // namespace engine
