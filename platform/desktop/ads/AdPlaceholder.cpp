/*
 * Counts real time up to the configured length, moving the slider and the seconds left, and ends
 * through close either when the time is up or when Skip is called. The static showing_ marks the
 * one placeholder on screen.
 */
#include "platform/desktop/ads/AdPlaceholder.h"

#include "engine/content/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Settings.h"
#include "platform/desktop/BackKey.h"
#include "platform/desktop/Templates.h"

using namespace engine;

namespace desktop {

COMPONENT(AdPlaceholder, Component) {
    REQUIRED(progress, secondsLeft);
    HANDLERS(Skip);
}

void AdPlaceholder::open(OnClosed onClosed) {
    showing_ = openTemplate<AdPlaceholder>("AdPlaceholder");
    showing_->onClosed_ = std::move(onClosed);
    showing_->object().keepAcrossScenes();
    service<BackKey>().claim({&*showing_, &AdPlaceholder::Skip});
}

void AdPlaceholder::onFrame() {
    const float length = settings().ads.seconds;
    elapsed_ += Time::realDelta();
    if (elapsed_ >= length)
        return close(true);
    progress->value = elapsed_ / length;
    secondsLeft->format("{}", int(std::ceil(length - elapsed_)));
}

// The listener runs last and is taken out first, so isShowing is already false when it is told,
// and it is told once.
void AdPlaceholder::close(bool wasSeenThrough) {
    object().destroy();
    showing_ = nullptr;
    if (const OnClosed onClosed = std::exchange(onClosed_, {}))
        onClosed(wasSeenThrough);
}

} // namespace desktop
