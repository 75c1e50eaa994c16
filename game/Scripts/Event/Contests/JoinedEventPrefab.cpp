/*
 * Shows a running contest with its leaders and the player's score, and offers further runs.
 * Filling the card also settles which score a continued run starts from. A purchased contest
 * continues from it directly; otherwise the player either watches an ad to continue or starts
 * afresh from 0. All three ways end in EventScreen's StartGame.
 */
#include "game/Scripts/Event/Contests/JoinedEventPrefab.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Event/Contests/EventLeadUserData.h"
#include "game/Scripts/Event/Contests/EventScreen.h"
#include "game/Scripts/Generals/AdPlacements.h"
#include "game/UISystem/Utilities/Countdown.h"

using Trevanto::api;

COMPONENT(JoinedEventPrefab, EventCard) {
    REQUIRED(topRows, ownRow, freshStartBtn);
    HANDLERS(OnAdBtnClicked, OnFreshStart, OnPlayBtnClicked);
}

void JoinedEventPrefab::showActive(const ActiveEventData& data) {
    fill(data);
    playBtn->setActive(data.event_purchased);
    adBtn->setActive(!data.event_purchased);
    freshStartBtn->setActive(!data.event_purchased);
    showStandings(data);
    leaveAt(data.utc_end_time, *endTimerTxt);
}

void JoinedEventPrefab::showStandings(const ActiveEventData& data) {
    // Only entries that have a row count as top. With ten entries and three rows, a player in
    // fourth place is not found here and gets the own row; with two entries, the third row is
    // hidden below.
    const auto top =
        std::span(data.leaderboard).first(std::min(data.leaderboard.size(), topRows.size()));
    showPlaces(topRows, data.leaderboard);
    for (size_t i = top.size(); i < topRows.size(); ++i)
        topRows[i]->object().setActive(false);

    const auto own = std::ranges::find_if(top, &Leaderboard::isPlayer);
    const bool isListed = own != top.end();
    // For a listed player the board's score is taken, so a continued run starts from the number
    // the card shows.
    previousScore = std::int64_t(isListed ? own->score : data.users_event_data.score);
    ownRow->object().setActive(!isListed);
    ownRow->show(data.users_event_data);
    ownRow->rank->object().setActive(false); // A card gives the player's score, not the rank.
}

void JoinedEventPrefab::OnAdBtnClicked() {
    click();
    // Contest and score are copied, and the callback is static, because a new list may destroy
    // this card while the ad plays.
    offerAd(Modules::isEventScoreAd,
            [contest = contest(), score = previousScore] { OnAdCompleted(contest, score); });
}

void JoinedEventPrefab::OnAdCompleted(const CommonEventData& contest, std::int64_t previousScore) {
    // The answer is only logged; the run starts without waiting for it.
    api().EventContinueScore({contest._id}, api().logOnly("The score-combine was answered"),
                             api().logOnly("The score-combine was not delivered"));
    EventScreen::instance->StartGame(contest, previousScore);
}

void JoinedEventPrefab::OnFreshStart() {
    click();
    EventScreen::instance->StartGame(contest(), 0);
}

void JoinedEventPrefab::OnPlayBtnClicked() {
    click();
    EventScreen::instance->StartGame(contest(), previousScore);
}
