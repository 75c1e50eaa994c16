/*
 * Runs a looping carousel on the sign-in page, and sends the player to the age screen with no
 * sign-in type. current is the picture on show and last the one it replaces; they differ just
 * between the start of a slide and the change of its dot.
 */
#include "game/GlobalScript/SignIn/LoginScreen.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/GlobalScript/SignIn/EnterAge_Screen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/ViewController.h"

namespace {

constexpr float kRestSeconds = 2;
// Must stay below kRestSeconds + kDotDelay, here 2.4 seconds, or the next slide would start while
// this one still moves.
constexpr float kSlideSeconds = 0.8f;
constexpr float kDotDelay = 0.4f;
constexpr float kPageWidth = 1080;

} // namespace

COMPONENT(LoginScreen, UISystem::Screen) {
    REQUIRED(iosBtn, guestBtn, Images, Dots, btnList);
    HANDLERS(Login_Btn);
}

void LoginScreen::check() const {
    Screen::check();
    // current and last index both lists, so unequal lengths could read past the shorter one.
    if (Images.size() != Dots.size())
        throw engine::Error("the carousel needs one dot for each picture");
}

void LoginScreen::onCreate() {
    Screen::onCreate();
    guestBtn->setActive(false);
    for (size_t i = 0; i < Images.size(); ++i) {
        Images[i]->setActive(false);
        Dots[i]->setActive(false);
    }
}

void LoginScreen::onStart() {
    for (const Ref<Button>& button : btnList)
        button->onClick.listen(this, [] { AudioManager::Instance()->ButtonClick(); });
}

void LoginScreen::Show() {
    iosBtn->setActive(false);
    Screen::Show();
    Images[current]->setActive(true);
    Dots[last]->setActive(true);
    // The routine of an earlier showing may still be waiting, and a second one would advance the
    // same indexes.
    if (!isPending(carousel_))
        carousel_ = start(runCarousel());
}

void LoginScreen::Login_Btn() {
    EnterAge_Screen::instance->takeOver(std::nullopt, "");
    navigator().ChangeScreen(ScreenName::VerifyAgeScreen);
}

Routine LoginScreen::runCarousel() {
    do {
        co_await waitSeconds(kRestSeconds);
        // With 3 pictures, 2 is followed by (2 + 1) % 3 = 0.
        current = (current + 1) % Images.size();
        slideIn();
        co_await waitSeconds(kDotDelay);
        Dots[last]->setActive(false);
        Dots[current]->setActive(true);
        last = current;
    } while (canvas->isEnabled());
}

void LoginScreen::slideIn() {
    Object& picture = *Images[current];
    // A picture that has slid out rests at -1080, so it is put back on the right before it comes
    // in again.
    picture.setAnchoredPosition({kPageWidth, picture.anchoredPosition().y});
    picture.setActive(true);
    engine::Tween::moveLocalX(this, *Images[last], -kPageWidth, kSlideSeconds);
    engine::Tween::moveLocalX(this, picture, 0, kSlideSeconds);
}
