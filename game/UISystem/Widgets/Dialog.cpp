/*
 * Runs one scale tween at a time, shared by opening and closing, so that either can interrupt the
 * other.
 */
#include "game/UISystem/Widgets/Dialog.h"

#include "engine/content/Register.h"
#include "game/UISystem/AudioManager.h"

namespace {

constexpr float kShutScale = 0.7f;
constexpr float kOvershoot = 3;
constexpr float kCloseSeconds = 0.2f;

} // namespace

COMPONENT(Dialog, Component) {
    FIELDS(openSeconds);
    HANDLERS(Open, Close);
}

void Dialog::Open() {
    // A closing tween left running would deactivate the dialog on completion, after it had been
    // opened again.
    temptween.kill();
    object().setActive(true);
    temptween = Tween::scale(this, object().child(0), 1, openSeconds)
                    .from(kShutScale)
                    .ease(Ease::OutBack, kOvershoot);
}

void Dialog::Close() {
    AudioManager::Instance()->ButtonClick();
    temptween.kill();
    // The object stays active until the shrinking ends, or the animation would not be seen.
    temptween = Tween::scale(this, object().child(0), kShutScale, kCloseSeconds)
                    .ease(Ease::InBack)
                    .onComplete([this] { object().setActive(false); });
}
