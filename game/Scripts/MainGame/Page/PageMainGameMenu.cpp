/*
 * Handles the buttons of the run's menu. The buttons for whole pages hand over to RunEnd::turnTo
 * with the container to show and this page's own; the others open a box over the menu. Where a box
 * has contents to prepare, its component is called right after the opening.
 */
#include "game/Scripts/Generals/Bonuses.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageFindOpponent.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageNetwork.h"
#include "game/Scripts/OtherPage/Boxes/CooldownBox.h"
#include "game/Scripts/OtherPage/Boxes/MessageSetting.h"
#include "game/Scripts/OtherPage/Heroes/PageConstructHero.h"
#include "game/Scripts/OtherPage/Ranking/PageAchievement.h"
#include "game/Scripts/OtherPage/Shop/PageShopItems.h"
#include "game/Scripts/View/Results/RunEnd.h"

namespace {

// Plays the click before the box opens. The two Facebook buttons do these steps themselves, since
// their click sounds even when no box follows.
void clickOpen(Ref<Object> box) {
    Modules::playButtonSound();
    openBox(box);
}

} // namespace

void PageMainGame::ButtonRankingClick() {
    RunEnd::turnTo<PageAchievement>(containAchievement, containMainGame);
}

void PageMainGame::ButtonHeroClick() {
    RunEnd::turnTo<PageConstructHero>(containHeroConstruct, containMainGame);
}

void PageMainGame::ButtonShopClick() {
    RunEnd::turnTo<PageShopItems>(containShopItem, containMainGame);
}

void PageMainGame::ButtonSkisMenuClick() {
    clickOpen(getSkisBox);
    getSkisBox->get<CooldownBox>()->ShowMessageBox();
}

void PageMainGame::ButtonKeyMenuClick() {
    clickOpen(getKeysBox);
    getKeysBox->get<CooldownBox>()->ShowMessageBox();
}

void PageMainGame::ButtonMissionsClick() {
    clickOpen(missionsBox);
}

void PageMainGame::ButtonChallengeClick() {
    clickOpen(challengeBox);
}

void PageMainGame::ButtonRateClick() {
    clickOpen(rateBox);
}

void PageMainGame::ButtonShareFacebook() {
    Modules::playButtonSound();
    // The box is only for players for whom this check fails; the others go straight to sharing.
    if (Modules::CheckReceivedFB())
        Modules::ClickShareFB();
    else
        openBox(shareFBBox);
}

void PageMainGame::ButtonInviteFacebook() {
    Modules::playButtonSound();
    // With nothing left to earn the click still sounds but no box opens. resetOverlay hides the
    // invite button on the same condition.
    if (Modules::coinMaxInvite > 0)
        openBox(inviteFBBox);
}

void PageMainGame::ButtonSettingClick() {
    // The box is opened first, then told to start, as with the key, skis, online and network
    // boxes.
    clickOpen(mesSetting);
    mesSetting->get<MessageSetting>()->StartShowMessage();
}

void PageMainGame::ButtonOnlineClick() {
    clickOpen(findOpponentsBox);
    findOpponentsBox->get<MessageFindOpponent>()->CallStart();
}

void PageMainGame::ButtonNetworkClick() {
    clickOpen(networkBox);
    networkBox->get<MessageNetwork>()->CallStart();
}
