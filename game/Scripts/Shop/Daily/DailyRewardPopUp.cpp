/*
 * Fetches the daily calendar at every show, builds a tile for each day, and claims the reward of
 * the day that matches claimDay. Building sets today and rewardId together; the claim sends that
 * id, and its success plays the effect on that tile. A failed claim fetches the calendar again
 * instead of guessing its state. The wallet is refreshed after a successful claim, and then the
 * current screen may be shown again.
 */
#include "game/Scripts/Shop/Daily/DailyRewardPopUp.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Shop/Daily/DayTile.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

using namespace Trevanto;

namespace {
constexpr int kDaysInFirstRow = 4;
}

COMPONENT(DailyRewardPopUp, UISystem::Popup) {
    REQUIRED(dayTemplate, lastDayTemplate, parent1, parent2, collectBtn, comeBack, celebration,
             loading, emptyPanel);
    HANDLERS(CollectBuClick, HidePopUp);
}

void DailyRewardPopUp::Show() {
    Popup::Show();
    HomeScreen::Instance->refreshCardModels();
    clearCalendar();
    // Switched off here and not in clearCalendar, so a calendar that arrives later leaves a
    // running celebration alone. It plays on being switched on, so it has to be off first.
    celebration->setActive(false);
    // Must follow clearCalendar, which switches this off as well.
    loading->setActive(true);
    fetchCalendar();
    AppflyerAnalyticsManager::SendDailyReward();
}

void DailyRewardPopUp::fetchCalendar() {
    api().GetDailyRewardData({this, &DailyRewardPopUp::OnsuccessDailyReard},
                             {this, &DailyRewardPopUp::OnFailedDailyReard});
}

void DailyRewardPopUp::Hide() {
    Popup::Hide();
    HomeScreen::Instance->refreshCardModels();
}

void DailyRewardPopUp::HidePopUp() {
    AudioManager::Instance()->ButtonClick();
    navigator().HidePopup(PopupName::DailyRewardPopUp);
}

void DailyRewardPopUp::clearCalendar() {
    // Emptied with the tiles, so that it never stands for one of an earlier calendar. It stays
    // empty if no day matches claimDay.
    today = {};
    parent1->destroyChildren();
    parent2->destroyChildren();
    for (const Ref<Object>& each : {collectBtn, comeBack, loading, emptyPanel})
        each->setActive(false);
}

void DailyRewardPopUp::OnsuccessDailyReard(const std::string& reply) {
    const auto calendar = openReply<DailyRewardData>(reply);
    // An accepted reply without days is treated as a failure too, and shows the empty panel.
    if (!calendar || calendar->rewardList.empty())
        return OnFailedDailyReard(reply);
    clearCalendar();
    build(*calendar);
    // Without a tile for today there is no id to claim, so the button stays hidden even if the
    // calendar is unclaimed.
    collectBtn->setActive(today && !calendar->alreadyClaim);
    comeBack->setActive(calendar->alreadyClaim);
}

void DailyRewardPopUp::OnFailedDailyReard(const std::string&) {
    Log::info("Fail ");
    clearCalendar();
    emptyPanel->setActive(true);
}

void DailyRewardPopUp::build(const DailyRewardData& calendar) {
    int shown = 0;
    for (const RewardList& day : calendar.rewardList) {
        // The order of the tests matters: a day marked as not shown is skipped before the count
        // goes up, so it takes up none of the seven places.
        if (day.rewardDay == RewardList::kNotShown || ++shown > RewardList::kLastDay)
            continue;
        const bool isLast = day.rewardDay == RewardList::kLastDay;
        // The row follows the number of tiles built, not the day's own number: the first four go
        // to parent1 and the fifth onward to parent2. Day 7 goes to parent2 wherever it stands in
        // the list.
        auto& tile = addRow<DayTile>(isLast ? lastDayTemplate : dayTemplate,
                                     isLast || shown > kDaysInFirstRow ? parent2 : parent1);
        tile.show(day, calendar);
        if (day.rewardDay == calendar.claimDay) {
            today = &tile;
            rewardId = day._id;
        }
    }
}

void DailyRewardPopUp::CollectBuClick() {
    AudioManager::Instance()->ButtonClick();
    // Hidden before the request leaves, so that a second tap cannot send the claim twice. After a
    // failure, the calendar fetched anew brings it back if today is still open.
    collectBtn->setActive(false);
    api().GetDailyRewardSuccesfully({"DAILY", rewardId},
                                    {this, &DailyRewardPopUp::OnSuccessGetDailyReward},
                                    {this, &DailyRewardPopUp::OnFailedGetDailyReward});
}

void DailyRewardPopUp::OnSuccessGetDailyReward(const std::string& reply) {
    if (!isAccepted(reply))
        return OnFailedGetDailyReward(reply);
    // Showing the popup again empties this while a claim may still be waiting for its answer.
    if (today)
        today->PlayEffect();
    collectBtn->setActive(false);
    comeBack->setActive(true);
    celebration->setActive(true);
    AudioManager::Instance()->RewardSoundPlay();
    refreshWallet({this, [this](const auto&) { AutoLoginApiDataSet(); }}, api().logOnly("msg:"));
}

// Whatever the answer, the calendar that the server sends next says whether today is collected.
void DailyRewardPopUp::OnFailedGetDailyReward(const std::string& reply) {
    if (settleClaim(reply) == ClaimAnswer::AlreadyDone)
        comeBack->setActive(true);
    fetchCalendar();
}

// Only the two screens that open the popup are shown again: a player who has moved on stays there.
void DailyRewardPopUp::AutoLoginApiDataSet() {
    const ScreenName current = navigator().currentScreenName;
    if (current == ScreenName::RewardScreen || current == ScreenName::HomeScreenScreen)
        navigator().ChangeScreen(current);
}
