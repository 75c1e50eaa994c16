/*
 * Turns a drag into a step between the hub's cards, measured in pixels from press to release.
 */
#include "game/Scripts/View/Home/Swipe2.h"

#include "engine/content/Register.h"
#include "engine/ui/PointerArea.h"
#include "game/Scripts/View/Home/HomeScreen.h"

namespace {

constexpr float kLeastPixels = 100;

} // namespace

COMPONENT(Swipe2, Component) {}

void Swipe2::onCreate() {
    const auto area = object().get<engine::PointerArea>();
    area->onDown.listen(this, [=, this] { startX_ = area->pixelPosition().x; });
    area->onUp.listen(this, [=, this] { onRelease(area->pixelPosition().x - startX_); });
}

void Swipe2::onRelease(float distance) {
    HomeScreen& home = *HomeScreen::Instance;
    // Exactly 100 pixels is still too short. The arrows' state tells whether a card lies on that
    // side, so a swipe at either end does not replay the intro of the card shown.
    if (distance > kLeastPixels && home.leftBtn->isActive())
        home.leftbtn();
    else if (distance < -kLeastPixels && home.rightBtn->isActive())
        home.rightbtn();
}
