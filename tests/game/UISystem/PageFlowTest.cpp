/*
 * Follows a player through the settings popup and the shop in the running game, and checks
 * movement, sounds and what can be pressed. Checks that directly follow a tap catch a page in the
 * middle of its movement, and those after a wait see it at rest.
 */
#include "engine/audio/Mixer.h"
#include "engine/ui/Canvas.h"
#include "game/UISystem/Popup.h"
#include "game/UISystem/Screen.h"
#include "game/UISystem/ViewController.h"
#include "tests/game/GameTest.h"

namespace {

using PageFlow = GameTest;
using testing::Contains;
using UISystem::Popup, UISystem::Screen;

std::vector<std::string> heard() {
    return service<engine::Mixer>().played();
}

Popup& settings() {
    // Searches the navigator's list by popup name and throws when there is none, so callers get a
    // valid reference.
    for (const ViewController::PopupView& view : navigator().popups)
        if (view.popupName == PopupName::gameSetting)
            return *view.popup;
    throw engine::Error("the shell has no settings");
}

TEST_F(PageFlow, APlayerSeesPagesMoveAndHearsThemAndCannotPressWhatIsCovered) {
    play("signin; wait 1");
    // Drops the sounds of the sign-in, so a Button heard later comes from the tap.
    service<engine::Mixer>().forgetPlayed();
    play("tap Settings");
    EXPECT_NE(settings().content->localScale(), Vec3(1)) << "the popup grows in";
    EXPECT_THAT(heard(), Contains("Button"));
    play("wait 1");
    EXPECT_EQ(settings().content->localScale(), Vec3(1));
    // Versus belongs to the hub, which the popup covers, so the tap is refused with an exception.
    EXPECT_THROW(play("tap Versus"), engine::Error);

    service<engine::Mixer>().forgetPlayed();
    play("tap Close");
    EXPECT_TRUE(settings().canvas->isEnabled()) << "the popup shrinks away first";
    play("until popups none; wait 0.5");
    EXPECT_FALSE(settings().canvas->isEnabled());
    EXPECT_THAT(heard(), Contains("Button"));

    // Taken before the tap, because currentView changes to the shop and the hub must still be
    // watched.
    const Screen& hub = *navigator().currentView;
    play("tap shop");
    EXPECT_TRUE(hub.canvas->isEnabled() && !hub.isActive) << "the hub leaves as the shop comes";
    play("until screen ShopScreen; wait 1");
    EXPECT_FALSE(hub.canvas->isEnabled());
    play("tap home; until screen HomeScreenScreen; wait 1");
    // The same button works once nothing covers it.
    play("tap Versus; until popups SelectMPGameMode");
}

} // namespace
