/*
 * Shows a contest as a plain card in one of three states and handles its one-time bonus. After the
 * ad, ManageAds starts the icons' flight and sends the unlock request together, so the player sees
 * the bonus before the server has confirmed it. An accepted answer refreshes the wallet; a refusal
 * or a failed request goes to EventScreen, which rebuilds the list.
 */
#include "game/Scripts/Event/Contests/NotJoinedEventPrefeb.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Event/Contests/EventScreen.h"
#include "game/Scripts/Generals/AdPlacements.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/UISystem/Utilities/Countdown.h"

using Trevanto::api;

namespace {

constexpr int kBonus = 20; ///< Keys, and as many shields.

constexpr float kFlightDelay = 0.1f;
constexpr float kLiftSeconds = 0.4f, kFlightSeconds = 0.8f;
constexpr float kSwellSeconds = 0.3f, kSettleSeconds = 0.1f;
constexpr float kLiftedScale = 1.15f, kSwollenScale = 1.4f;

} // namespace

COMPONENT(NotJoinedEventPrefeb, EventCard) {
    REQUIRED(descriptionTxt, endTimerPanel, startTimerPanel, buttonRow, startTimerTxt, bonusPanel,
             key, shield, FreeImg);
    HANDLERS(OnPlayBtnClicked, OnAdBtnClicked);
}

// Icons that have flown hang under the screen's keyshieldParent, no longer under the card, and
// would outlive it if they were not destroyed here.
void NotJoinedEventPrefeb::onDestroy() {
    for (const Ref<Object>& icon : {key, shield})
        if (icon)
            icon->destroy();
}

void NotJoinedEventPrefeb::showActive(const ActiveEventData& data) {
    describe(data);
    endTimerPanel->setActive(true);
    playBtn->setActive(true);
    bonusPanel->setActive(!data.adsWatched);
    startCountdowns();
}

void NotJoinedEventPrefeb::showUpcoming(const CommonEventData& data) {
    describe(data);
    startTimerPanel->setActive(true);
    buttonRow->setActive(false);
    startCountdowns();
}

void NotJoinedEventPrefeb::showFinished(const CommonEventData& data) {
    describe(data);
    leaderboardBtn->setActive(true);
}

void NotJoinedEventPrefeb::describe(const CommonEventData& data) {
    fill(data);
    descriptionTxt->setText(data.description);
}

void NotJoinedEventPrefeb::startCountdowns() {
    // A contest already under way skips the start countdown, as that moment has passed; an
    // upcoming one gets both.
    if (contest().utc_start_time > Time::utcNow())
        leaveAt(contest().utc_start_time, *startTimerTxt);
    leaveAt(contest().utc_end_time, *endTimerTxt);
}

void NotJoinedEventPrefeb::OnPlayBtnClicked() {
    click();
    EventScreen::instance->StartGame(contest(), 0);
}

void NotJoinedEventPrefeb::OnAdBtnClicked() {
    click();
    // Only the id is captured, since the list may be replaced during the ad. ManageAds then looks
    // up whichever card now stands for the contest.
    offerAd(Modules::isEventUnlockAd, [id = contest()._id] { ManageAds(id); });
}

void NotJoinedEventPrefeb::ManageAds(const std::string& contestId) {
    const Ref<EventScreen> screen = EventScreen::instance;
    const Ref<NotJoinedEventPrefeb> card = screen->cardOf(contestId);
    // The bonus is requested even when no card is left to show it, because the ad has been
    // watched.
    if (card)
        card->PlayEffect();
    const Trevanto::OnReply onFailed{&*screen, &EventScreen::onBonusFailed};
    // Captures by value, as the answer comes after this function has returned.
    const auto onAnswer = [=](const std::string& reply) {
        if (!Trevanto::isAccepted(reply))
            return onFailed(reply);
        Trevanto::refreshWallet({&api(), [=](const auto&) {
                                     if (screen && !card) // Otherwise the icons bring the totals.
                                         screen->DataSet();
                                 }});
    };
    api().EventUnlock({contestId}, {&api(), onAnswer}, onFailed);
}

void NotJoinedEventPrefeb::PlayEffect() {
    const EventScreen& screen = *EventScreen::instance;
    adBtn->setActive(false);
    FreeImg->setActive(true);
    // The new totals are worked out from the wallet as it stands, before any answer: with 35 keys
    // the header will read 55. Modules itself is left alone, so the wallet still holds the old
    // totals if the bonus fails.
    fly(key, screen.keyIcon, screen.Keys_Txt, Modules::totalKey + kBonus);
    // Both flights take equally long, so the end of the second serves for both.
    fly(shield, screen.shieldIcon, screen.Shield_Txt, Modules::totalShields + kBonus)
        .onComplete([this] { bonusPanel->setActive(false); });
}

Tween NotJoinedEventPrefeb::fly(Ref<Object> icon, Ref<Object> target, Ref<Text> totalText,
                                std::int64_t newTotal) {
    // Keeping the world position lets the icon change parents without a jump.
    icon->setParentKeepingWorld(EventScreen::instance->keyshieldParent);
    // Joined steps run alongside the move, so the flight lasts 0.1 + 0.8 + 0.3 + 0.1 = 1.3 s. The
    // amount vanishes on arrival at 0.9 s, and the header's total changes only after the icon has
    // swelled and settled.
    return Tween::sequence(this)
        .appendInterval(kFlightDelay)
        .append(
            Tween::move(this, icon, target->toWorld({target->rect().center(), 0}), kFlightSeconds))
        .join(Tween::scale(this, icon, kLiftedScale, kLiftSeconds))
        .join(Tween::rotate(this, icon, Vec3(0), kLiftSeconds))
        .appendCallback([icon] { icon->child(0).setActive(false); })
        .append(Tween::scale(this, icon, kSwollenScale, kSwellSeconds))
        .append(Tween::scale(this, icon, kLiftedScale, kSettleSeconds))
        .appendCallback([=] {
            totalText->setText(Modules::FormatString(double(newTotal)));
            icon->setActive(false);
        });
}
