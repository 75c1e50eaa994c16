/*
 * Runs the ranking page in two forms: after a run it shows that run's score and coins and offers
 * to double the coins; otherwise it shows the totals. CallStart picks the form, resets the timers
 * and starts the lists. On the first visit the server lists wait until the best score has been
 * posted, while the friends' board is found by polling flags on the shared FacebookController.
 * Each way out removes the hero figure before RunEnd takes over.
 */
#include "game/Scripts/OtherPage/Ranking/PageAchievement.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Classic/ADSController.h"
#include "game/Scripts/AdsManager/Classic/FacebookController.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Widgets/EffectUpScore.h"
#include "game/Scripts/OtherPage/Ranking/TopList.h"
#include "game/Scripts/OtherPage/Shop/PageShopItems.h"
#include "game/Scripts/View/Results/RunEnd.h"

using namespace Modules;

namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kBoardPollSeconds = 1;
constexpr int kLoginBonus = 10000;

} // namespace

COMPONENT(PageAchievement, Component) {
    REQUIRED(textKey, textCoin, fbScore, textNoteBonus, textHighScore, textHighCoin, heroStand,
             doubleCoin, doubleCoinGlow, parentListFriend, panelFBLogin, parentListCountry,
             parentListWorld, parentListMultiplayer);
    HANDLERS(ButtonPlayClick, ButtonGoHomeClick, ButtonShopClick, ButtonLoginFacebook,
             ButtonTopFacebookClick, ButtonTopCountryClick, ButtonTopWorldClick,
             ButtonTopMultiplayerClick, DoubleCoins);
}

void PageAchievement::CallStart() {
    // Reading the flag also clears it, so opening the page again without a new run shows the
    // totals.
    const bool isAfterRun = std::exchange(showScorePlay, false);
    // Timers from an earlier showing must go before offerDoubling and startLists set up their own.
    cancelInvokes();
    showTitle(textNoteBonus, fmt::format("{} {} {}", AllLanguages::topNoteGetStart.now(),
                                         kLoginBonus, AllLanguages::topNoteGetEnd.now()));
    showTotals(isAfterRun);
    showHero(isAfterRun);
    offerDoubling(isAfterRun);
    startLists();
}

void PageAchievement::onFrame() {
    if (takeBackPress())
        ButtonGoHomeClick();
}

void PageAchievement::showTotals(bool isAfterRun) {
    textKey->setText(FormatString(double(totalKey)));
    textCoin->setText(FormatString(double(totalCoin)));
    fbScore->setText(FormatString(totalScore));
    // With a best score of 9000 and a last run of 4000, this counter gets 4000 after the run and
    // 9000 otherwise, while fbScore shows 9000 in both cases.
    textHighScore->StartEffect(float(isAfterRun ? scorePlayer : totalScore));
    textHighCoin->StartEffect(float(isAfterRun ? coinPlayer : totalCoin));
}

void PageAchievement::showHero(bool isAfterRun) {
    if (isAfterRun)
        mainCharacter.showModel(heroStand, chosenHeroTemplate()->modelIdelStun);
    else
        mainCharacter.show(heroStand, &HeroClips::aniIdleMenu);
}

void PageAchievement::offerDoubling(bool isOffered) {
    doubleCoin->interactable = isOffered;
    doubleCoinGlow->setActive(isOffered);
    // Removes an earlier blink, so a repeated offer doesn't run two at once and a withdrawn one
    // can't light the glow again.
    cancelInvoke(&PageAchievement::BlinkDoubleCoin);
    if (isOffered)
        invokeRepeating(&PageAchievement::BlinkDoubleCoin, kBlinkSeconds, kBlinkSeconds);
}

void PageAchievement::DoubleCoins() {
    itemBonusViewAds = "DoubleCoins";
    ADSController::Instance->RequestRewardBasedVideo(true, {this, &PageAchievement::CallReward});
}

void PageAchievement::CallReward(bool wasWatched) {
    if (!wasWatched || !isLive())
        return;
    // For a run of 120 coins and a total of 1000, the total becomes 1120 and the run's counter
    // gets 240.
    totalCoin += coinPlayer;
    textCoin->setText(FormatString(double(totalCoin)));
    textHighCoin->StartEffect(float(coinPlayer * 2));
    offerDoubling(false);
}

void PageAchievement::startLists() {
    for (const Ref<TopList>& list : {parentListCountry, parentListWorld, parentListMultiplayer})
        list->prepare();
    FacebookController::shared().forgetBoard();
    invokeRepeating(&PageAchievement::GetBoardScoreFacebook, 0, kBoardPollSeconds);

    if (statusPost)
        PostScoreWorld();
    // The exchange sets statusPost even if the page has closed meanwhile. Only the first post to
    // finish requests the lists from here; on later visits the check above has already done so.
    ScoreServer::postBestScore({this, [this] {
                                    if (!std::exchange(statusPost, true) && isLive())
                                        PostScoreWorld();
                                }});
}

void PageAchievement::PostScoreWorld() {
    parentListCountry->request(ScoreServer::List::Country);
    parentListWorld->request(ScoreServer::List::World);
    parentListMultiplayer->request(ScoreServer::List::Multiplayer);
}

void PageAchievement::GetBoardScoreFacebook() {
    FacebookController& social = FacebookController::shared();
    // The flag is consumed as it is read, so one finished post leads to one request.
    if (std::exchange(social.isPostDone, false))
        social.GetScores();
    // The order of the tests matters: with no panel yet, isGetDone stays set for a later poll to
    // find.
    if (!social.panelGetInfo || !std::exchange(social.isGetDone, false))
        return;
    social.panelGetInfo->setParent(parentListFriend);
    panelFBLogin->setActive(false);
}

// Compares addresses among the siblings of body, so the list bodies must share one parent.
void PageAchievement::showTab(Ref<Object> body) {
    playButtonSound();
    for (Object& each : body->parent()->children())
        each.setActive(&each == &*body);
}

void PageAchievement::ButtonTopCountryClick() {
    showTab(parentListCountry->object());
}

void PageAchievement::ButtonTopWorldClick() {
    showTab(parentListWorld->object());
}

void PageAchievement::ButtonTopMultiplayerClick() {
    showTab(parentListMultiplayer->object());
}

void PageAchievement::ButtonLoginFacebook() {
    playButtonSound();
    FacebookController::shared().FBlogin();
}

void PageAchievement::ButtonPlayClick() {
    leave();
    RunEnd::playAgain();
}

void PageAchievement::ButtonGoHomeClick() {
    playButtonSound();
    leave();
    RunEnd::returnToMenu();
}

void PageAchievement::ButtonShopClick() {
    // The container is handed to turnTo instead of being hidden by leave, so the figure is removed
    // separately.
    mainCharacter.remove();
    RunEnd::turnTo<PageShopItems>(containShopItem, containAchievement);
}

void PageAchievement::leave() {
    mainCharacter.remove();
    containAchievement->setActive(false);
}
