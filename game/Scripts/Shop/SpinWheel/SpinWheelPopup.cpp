/*
 * Opens the prize wheel, fills its slices and decides which spin is on offer. Show blanks the
 * popup and asks for the wheel; the answer is stored in data, from which showSlices and showOffer
 * draw the rest. The offer also depends on spinLeftAfterAd, which a watched ad sets and a claim
 * uses up. While a period's free spin is used, a countdown runs and then fetches the wheel again.
 * Answers that arrive during a spin or after closing are dropped, so data holds still while the
 * wheel turns.
 */
#include "game/Scripts/Shop/SpinWheel/SpinWheelPopup.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Shop/Rewards/PageParts.h"

using namespace Trevanto;

namespace {

constexpr int kAdSlot = 1;
constexpr float kSlicePopSeconds = 0.2f;
constexpr float kSliceGapSeconds = 0.1f;

/// Whole days are dropped.
std::string waitText(std::chrono::milliseconds span) {
    using namespace std::chrono;
    // The span is cut to whole seconds, then to the part within a day: 25 h 3 min 4.7 s shows as
    // 1h : 3m : 4s.
    const hh_mm_ss time(floor<seconds>(span) % days(1));
    return fmt::format("{}\n{}h : {}m : {}s",
                       LocalizationManager::FindKeyEntry("SpinWheel_PopUp/next spin available in"),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

COMPONENT(SpinWheelPopup, UISystem::Popup) {
    REQUIRED(btnList, spinItems, spinWheel, pointer, spinBtn, closeBtn, grayImg, adBtn);
    REQUIRED(winPanel, winImage, winText, timeText);
    FIELDS(rotationDuration, numberOfSlices, _sliceAngle);
    HANDLERS(OnSpinClicked, OnAdBtnClicked, OnCloseClicked);
}

void SpinWheelPopup::onCreate() {
    Popup::onCreate();
    Instance = this;
    // An ad spin belongs to the player who watched the ad, so the next account must not inherit
    // it.
    onSignedOut.listen(this, [this] { spinLeftAfterAd = false; });
}

void SpinWheelPopup::onStart() {
    clickWhenPressed(*this, btnList);
}

void SpinWheelPopup::Show() {
    // No spin is possible until an answer has filled the slices, since a spin picks from data.
    allowSpin(false);
    timeText->object().setActive(false);
    winPanel->setActive(false);
    adBtn->setActive(false);
    Popup::Show();
    turnTo(0);
    for (const Ref<RewardSlot>& slice : spinItems)
        slice->object().setLocalScale(0);
    SetSpinItems();
    AppflyerAnalyticsManager::SendSpinWheel();
}

void SpinWheelPopup::Hide() {
    Popup::Hide();
    // The countdown isn't needed while closed; the fetch in Show starts it again through
    // showOffer.
    stop(countdownHandle);
}

void SpinWheelPopup::OnCloseClicked() {
    navigator().HidePopup(PopupName::SpinWheelPopup);
}

void SpinWheelPopup::OnAdBtnClicked() {
    AdManager::offer(Modules::isSpinWheelAd, kAdSlot, {this, &SpinWheelPopup::OnAdWatched});
}

void SpinWheelPopup::OnAdWatched() {
    adBtn->setActive(false);
    allowSpin(true);
    // Nothing is sent to the server here. The flag keeps the spin on offer if the wheel is fetched
    // again, and ClaimReward passes it on with the claim.
    spinLeftAfterAd = true;
}

void SpinWheelPopup::allowSpin(bool isAllowed) {
    grayImg->setActive(!isAllowed);
    spinBtn->interactable = isAllowed;
}

void SpinWheelPopup::SetSpinItems() {
    api().GetSpinData({this, &SpinWheelPopup::GetSpinDataSuccess},
                      {this, &SpinWheelPopup::APIFailed});
}

void SpinWheelPopup::GetSpinDataSuccess(const std::string& reply) {
    // A turning wheel keeps its slices; the claim's answer fetches them again.
    if (isSpinning_ || !isActive)
        return;
    const auto wheel = openReply<SpinData>(reply);
    if (!wheel)
        return APIFailed(reply);
    data = *wheel;
    showSlices();
    showOffer();
}

void SpinWheelPopup::APIFailed(const std::string& reply) {
    Log::info("Failed:");
    // A failure that arrives after the popup has closed is only logged.
    if (isActive)
        showFailure(reply);
}

void SpinWheelPopup::showSlices() {
    // Rewards beyond the slots are dropped, so one index fits both lists: eight rewards on six
    // slots leave six.
    data.newRewardList.resize(std::min(data.newRewardList.size(), spinItems.size()));
    for (const Ref<RewardSlot>& slice : spinItems)
        slice->object().setLocalScale(0);
    for (size_t i = 0; i < data.newRewardList.size(); ++i) {
        spinItems[i]->show({data.newRewardList[i].reward_type, data.newRewardList[i].quantity});
        // Slices pop up in turn: slice 0 starts at once, slice 5 after 0.5 s.
        Tween::scale(this, spinItems[i], 1, kSlicePopSeconds)
            .ease(Ease::OutBack)
            .delay(kSliceGapSeconds * float(i));
    }
}

void SpinWheelPopup::showOffer() {
    // Before the free spin is claimed, only the spin button is on. Afterwards the ad button shows,
    // until a watched ad swaps it for the spin button; once is_ad_watched is set, both are off.
    const bool hasExtraSpin = data.claimed && !data.is_ad_watched;
    allowSpin(!data.claimed || (hasExtraSpin && spinLeftAfterAd));
    adBtn->setActive(hasExtraSpin && !spinLeftAfterAd);
    stop(countdownHandle);
    timeText->object().setActive(false);
    if (data.claimed)
        countdownHandle = start(FindTimeLeftForNextSpin());
}

Routine SpinWheelPopup::FindTimeLeftForNextSpin() {
    const std::optional<DateTime> next = engine::parseIsoTime(data.available_at);
    // Without a readable time there is neither a countdown nor a later fetch.
    if (!next)
        co_return;
    while (Time::utcNow() < *next) {
        // The clock is read anew on each pass, so late wake-ups don't add up. A time already past
        // skips the loop and fetches at once.
        timeText->setText(waitText(*next - Time::utcNow()));
        timeText->object().setActive(true);
        co_await waitSeconds(1);
    }
    refetch_.onceFor(*next);
}
