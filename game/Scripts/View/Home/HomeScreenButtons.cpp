/*
 * Answers the hub's buttons. Most handlers play the click sound and then hand over to the
 * navigator, which changes the screen or opens or closes a popup; clickTo holds that pair for the
 * ones that lead to a page. The rating popup passes its two answers to SubmitRateBu and LaterBu
 * here, and these decide whether it closes.
 */
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/Scripts/View/Home/RatingPopup.h"
#include "game/UISystem/AudioManager.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

namespace {

void click() {
    AudioManager::Instance()->ButtonClick();
}

void clickTo(ScreenName screen) {
    click();
    navigator().ChangeScreen(screen);
}

} // namespace

void HomeScreen::ChangeToAdsScreen() {
    clickTo(ScreenName::AdsScreen);
    MixPanelCoreEvents::TrackAdWallOpened("HomeScreen", "true");
}

void HomeScreen::ChangeScreentoStore() {
    clickTo(ScreenName::ShopScreen);
    MixPanelCoreEvents::TrackShopOpened("HomeScreen");
}

void HomeScreen::PluesBU_Click() {
    clickTo(ScreenName::AdsScreen);
}

void HomeScreen::ChangeScreentoProfile() {
    clickTo(ScreenName::MyprofileScreen);
}

void HomeScreen::ChangeScreentoEvent() {
    clickTo(ScreenName::EventScreen);
}

void HomeScreen::ChangeScreentoLeaderboard() {
    clickTo(ScreenName::LeaderboardScreen);
}

void HomeScreen::ChageScreentoHome() {
    clickTo(ScreenName::HomeScreenScreen);
}

void HomeScreen::Reward_btnclick() {
    clickTo(ScreenName::RewardScreen);
}

void HomeScreen::Achievement_btnClick() {
    clickTo(ScreenName::Challenges_Screen);
}

void HomeScreen::Notification_btnclick() {
    clickTo(ScreenName::Notification);
}

void HomeScreen::WinnweWall_BU() {
    clickTo(ScreenName::WinnerWallScreen);
}

void HomeScreen::Share_btnClick() {
    click();
    navigator().ShowPopup(PopupName::SharePopup);
}

// The match flag is set here because OnsuccessGetLink reads it to choose matchmaking over the
// loading screen. play() clears it again, so a run started from a card afterwards is not taken for
// a match.
void HomeScreen::VS_btnclick() {
    click();
    MakeMultiPLayer();
    navigator().ShowPopup(PopupName::SelectMPGameMode);
}

void HomeScreen::CommingSoon_OkBu() {
    click();
    navigator().HidePopup(PopupName::CommingSoon);
}

void HomeScreen::MakeMultiPLayer() {
    Modules::isMultiPlayer = true;
}

void HomeScreen::PlayButtonSound() {
    click();
}

// The No handler is reused for the click and for hiding the popup, so both answers leave it
// closed.
void HomeScreen::ExitPopup_YesBU() {
    world().quit();
    ExitPopup_NoBU();
}

void HomeScreen::ExitPopup_NoBU() {
    click();
    ExitPopup->setEnabled(false);
}

// With no star lit the popup stays open and the player can still choose. LaterBu closes it too,
// but leaves showAgain as it was.
void HomeScreen::SubmitRateBu() {
    click();
    if (!ratingPopup->CheckRating())
        return Log::error("You need give atleat one star for submit");
    platform::openUrl(settings().web.storePage);
    ratingPopup->Hide();
    showAgain = false;
}

void HomeScreen::LaterBu() {
    click();
    ratingPopup->Hide();
}
