/*
 * Fills the parts that both kinds of contest card share and gives them their common actions.
 * fill() keeps a copy of the contest, which the leaderboard button passes on later, so it must run
 * before the card is used. Ads are offered on behalf of the screen, and a countdown switches the
 * card off at its moment.
 */
#include "game/Scripts/Event/Contests/EventCard.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/Event/Contests/EventScreen.h"
#include "game/Scripts/Event/EnvironmentTheme.h"
#include "game/Scripts/Shop/Rewards/RewardSlot.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Countdown.h"
#include "game/UISystem/Utilities/RemotePicture.h"

namespace {

constexpr int kFirstAdSlot = 6;
constexpr int kAdSlotCount = 3;

} // namespace

COMPONENT(EventCard, Component) {
    REQUIRED(event_Name, megaPrizename, megaPrizeImg, placeholderImg, rewardSlots, endTimerTxt,
             adBtn, playBtn, leaderboardBtn);
    HANDLERS(OnLeaderboardClicked);
}

void EventCard::fill(const CommonEventData& contest) {
    contest_ = contest;
    object().get<EnvironmentTheme>()->SetTheme(contest.environment);
    event_Name->setText(contest.title);
    megaPrizename->setText(contest.mega_prize);
    showPictureAt(contest.mega_prize_image, megaPrizeImg, placeholderImg);
    // Kinds with a count of 0 are already left out, so the list has no gaps.
    showRewards(rewardSlots, contest.assuredPrizes());
}

void EventCard::leaveAt(DateTime moment, Countdown& countdown) {
    // The card is deactivated, not destroyed, and contest() still answers afterwards.
    countdown.run(moment, {this, [this] { object().setActive(false); }});
}

void EventCard::OnLeaderboardClicked() {
    click();
    EventScreen::instance->ShowLeaderboard(contest_);
}

void EventCard::offerAd(bool& flag, std::function<void()> onPaid) {
    AdManager::offer(flag, Random::range(kFirstAdSlot, kFirstAdSlot + kAdSlotCount),
                     {&*EventScreen::instance, std::move(onPaid)});
}

void EventCard::click() {
    AudioManager::Instance()->ButtonClick();
}
