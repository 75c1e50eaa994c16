/*
 * Fills a winner's card and holds back its share button until both pictures are live. SetData
 * writes the texts, asks for the pictures and starts a routine that keeps checking them. A press
 * hands the card to the snapshot of the winners' screen, which must exist by then.
 */
#include "game/Scripts/Shop/WinnerWall/WinnerWallPrefeb.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Shop/WinnerWall/CardSnapshot.h"
#include "game/Scripts/Shop/WinnerWall/Winnerwall.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/RemotePicture.h"

namespace {

std::string localDateText(const std::string& isoText) {
    const std::optional<DateTime> time = engine::parseIsoTime(isoText);
    // The time is taken as UTC and moved by the device's present offset: 22:00 on 5 May at three
    // hours ahead reads as 06 May. A date that cannot be read leaves the text empty.
    const auto offset = Time::localNow() - Time::utcNow();
    return time ? engine::formatTime(*time + offset, "dd MMM, yyyy") : "";
}

} // namespace

COMPONENT(WinnerWallPrefeb, Component) {
    REQUIRED(winnerImage, prizeImage, winnerPlaceholder, prizePlaceholder, shareBtn, txtAnimation);
    REQUIRED(userName_txt, eventName_txt, dateTxt, country, descTxt);
    HANDLERS(OnShareBtnClick);
}

void WinnerWallPrefeb::SetData(const WinnerWallListData& winner) {
    // The list fills a card again for another winner, so a button enabled earlier must be switched
    // off first.
    shareBtn->interactable = false;
    userName_txt->setText(winner.username);
    eventName_txt->setText(winner.eventName);
    dateTxt->setText(localDateText(winner.winningDate));
    country->setText(LocalizationManager::FindKeyEntry("WinnerWall/from", winner.country));
    descTxt->setText(winner.description);
    showPictureAt(winner.userProfile, winnerImage, winnerPlaceholder);
    showPictureAt(winner.prizeImage, prizeImage, prizePlaceholder);
    start(ManangeShareBtn());
}

Routine WinnerWallPrefeb::ManangeShareBtn() {
    constexpr float kCheckSeconds = 0.2f;
    // There is no time limit: while either picture is missing, the button stays off.
    while (!winnerImage->isLive() || !prizeImage->isLive())
        co_await waitSeconds(kCheckSeconds);
    shareBtn->interactable = true;
    txtAnimation->setEnabled(true);
}

void WinnerWallPrefeb::OnShareBtnClick() {
    AudioManager::Instance()->ButtonClick();
    Winnerwall::instance->snapshot->share(*this);
}
