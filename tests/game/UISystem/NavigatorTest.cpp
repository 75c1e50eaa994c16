/*
 * Drives the navigator over a small scene of two screens and two popups and checks which pages are
 * drawn, active or pressable during and after a change. A change has two stages: the page's state
 * flips at once, then its canvas follows when the animation is over. The tests therefore check
 * once right after a call and again after running some time.
 */
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UISystem/Popup.h"
#include "game/UISystem/Screen.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace UISystem;

namespace {

struct CountingScreen : Screen {
    int shows = 0, redraws = 0;

    void Show() override {
        // Counts and then calls the base, so the page is really shown. Redraw only counts.
        ++shows;
        Screen::Show();
    }
    void Redraw() override { ++redraws; }
};
COMPONENT(CountingScreen, Screen) {}

struct Navigator : testing::Test {
    TestWorld test;
    // Pause moves with its frame, while Logout has that motion switched off and leaves through the
    // fade of its Veil. The two popups thus cover both ways of hiding.
    Object& scene = test.spawn(R"(<object>
        <navigator first="HomeScreenScreen"/>
        <screen-frame name="Home"><CountingScreen id="HomeScreenScreen"/></screen-frame>
        <screen-frame name="Shop"><CountingScreen id="ShopScreen"/></screen-frame>
        <popup-frame name="Pause"><Popup id="PauseMenu"/></popup-frame>
        <popup-frame name="Logout" motion="false">
          <Popup id="Logout"/>
          <UIAnimator/>
          <object name="Veil"><Image/><Fade animationType="Hide" fromAlpha="1" toAlpha="0" finalAlpha="0.25"
                                            delay="0.1" duration="0.2"/></object>
        </popup-frame>
      </object>)");

    // Lets the first screen finish arriving, so each test starts with Home at rest.
    void SetUp() override { test.runSeconds(1); }

    template <class T = BaseUI>
    T& page(std::string_view name) {
        // Looks up the frame's name, such as Shop, not the page id ShopScreen. The name must exist
        // in the scene and hold a T.
        return *scene.find(name)->get<T>();
    }
    bool isDrawn(std::string_view name) { return page(name).canvas->isEnabled(); }
};

TEST_F(Navigator, ChangesScreensAndLeavesPopupsAlone) {
    EXPECT_FALSE(isDrawn("Shop") || isDrawn("Pause"));
    navigator().ShowPopup(PopupName::PauseMenu);
    navigator().ChangeScreen(ScreenName::ShopScreen);
    // Home is already inactive but still drawn while it moves out.
    EXPECT_TRUE(isDrawn("Home") && !page("Home").isActive);
    test.runSeconds(1);
    EXPECT_TRUE(isDrawn("Shop") && isDrawn("Pause") && !isDrawn("Home"));

    // Asking for the current screen shows it again and redraws it. The single redraw also proves
    // that the first change caused none.
    navigator().ChangeScreen(ScreenName::ShopScreen);
    EXPECT_EQ(page<CountingScreen>("Shop").shows, 2);
    EXPECT_EQ(page<CountingScreen>("Shop").redraws, 1);

    EXPECT_THROW(navigator().ChangeScreen(ScreenName::AdsScreen), engine::Error);
    // The scene has no AdsScreen, and the failed change must not have let go of the current
    // screen.
    EXPECT_TRUE(page("Shop").isActive);
}

TEST_F(Navigator, PopupsMoveWhileTheGameIsPaused) {
    // Game time stands still from here, so the popup has to move by a clock that ignores the
    // scale.
    Time::setScale(0);
    navigator().ShowPopup(PopupName::PauseMenu);
    EXPECT_LT(page("Pause").content->localScale().x, 0.8f);
    test.runSeconds(0.5f);
    EXPECT_EQ(page("Pause").content->localScale(), Vec3(1));
    navigator().HideAllPopups();
    EXPECT_FALSE(page("Pause").canvasGroup->interactable);
    test.runSeconds(0.5f);
    EXPECT_FALSE(isDrawn("Pause"));
}

TEST_F(Navigator, AShowCancelsEveryHideBeforeIt) {
    for (const auto [name, id] :
         {std::pair("Pause", PopupName::PauseMenu), {"Logout", PopupName::Logout}}) {
        navigator().ShowPopup(id);
        navigator().HidePopup(id);
        navigator().HidePopup(id);
        // Gives both hides time to get under way. If the show left either of them running, it
        // would blank the page during the second that follows.
        test.runFrames(3);
        navigator().ShowPopup(id);
        test.runSeconds(1);
        EXPECT_TRUE(isDrawn(name)) << name;
        EXPECT_EQ(page(name).canvasGroup->alpha, 1) << name;
    }
}

TEST_F(Navigator, APageStaysUntilItsElementsHaveLeft) {
    const Image& veil = *scene.find("Veil")->get<Image>();
    navigator().ShowPopup(PopupName::Logout);
    navigator().HidePopup(PopupName::Logout);
    test.runSeconds(0.2f);
    EXPECT_TRUE(isDrawn("Logout"));
    // After 0.2 s the fade has waited 0.1 s and run for half of its 0.2 s, so alpha is halfway
    // from 1 to 0.
    EXPECT_NEAR(veil.color.a, 0.5f, 0.01);
    test.runSeconds(0.2f);
    EXPECT_FALSE(isDrawn("Logout"));
    // The hide ends after 0.3 s, and alpha then takes the finalAlpha of 0.25 rather than the 0 it
    // faded to.
    EXPECT_EQ(veil.color.a, 0.25f);
}

} // namespace
