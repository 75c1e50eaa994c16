/*
 * Shows how a contest ended and lets the player claim its prize. A reply that holds a result fills
 * the texts, places and prize slots first, and only then is the popup asked for. Showing it locks
 * the close button, and a claim swaps the two buttons over. The claim's answer goes to static
 * functions tied to the api object, so the wallet is refreshed without needing the popup.
 */
#include "game/Scripts/Event/Contests/EventResultPopup.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/Event/Contests/EventLeadUserData.h"
#include "game/Scripts/Event/EnvironmentTheme.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/Rewards/RewardSlot.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"

using Trevanto::api;

namespace {

constexpr float kFlightEndY = 1700;
constexpr float kFlightSeconds = 1.5f;
constexpr float kFlightGap = 0.2f;

} // namespace

COMPONENT(EventResultPopup, UISystem::Popup) {
    REQUIRED(EventName, myScore, myRank, places, rewardSlots, rewardEffectImgs, claimBtn, closeBtn,
             claimPulse);
    HANDLERS(Claim, Close);
}

void EventResultPopup::OnEventResultSuccess(const std::string& reply) {
    const auto result = Trevanto::openReply<EventResult>(reply);
    if (!result)
        return;
    // Kept because the claim is made later and names the contest by this id alone.
    eventId = result->eventdata._id;
    object().get<EnvironmentTheme>()->SetTheme(result->eventdata.environment);
    EventName->setText(result->eventdata.title);
    myScore->setText(Modules::FormatString(result->userdata.score));
    myRank->format("{}", result->userdata.rank);
    showPlaces(places, result->leaderboard);
    showRewards(rewardSlots, result->eventdata.assuredPrizes());
    navigator().ShowPopup(PopupName::EventResultPopup);
}

void EventResultPopup::Show() {
    Popup::Show();
    HomeScreen::Instance->refreshCardModels();
    setClaimed(false);
    // A claim leaves its copies switched on where their flight ended, so they are hidden again for
    // the next show.
    for (const Ref<Image>& copy : rewardEffectImgs)
        copy->object().setActive(false);
}

void EventResultPopup::Hide() {
    Popup::Hide();
    HomeScreen::Instance->refreshCardModels();
}

void EventResultPopup::Claim() {
    AudioManager::Instance()->ButtonClick();
    api().EventClaimPrize({eventId}, {&api(), &OnClaimPrizeSuccess}, {&api(), &OnFailed});
    flyPrizes();
    // The buttons switch without waiting for the answer: a second tap cannot send the claim again,
    // and a slow reply does not hold the player here.
    setClaimed(true);
}

void EventResultPopup::Close() {
    AudioManager::Instance()->ButtonClick();
    navigator().HidePopup(PopupName::EventResultPopup);
}

void EventResultPopup::OnClaimPrizeSuccess(const std::string& reply) {
    if (!Trevanto::isAccepted(reply))
        return OnFailed(reply);
    Trevanto::refreshWallet({&api(), [](const auto& data) {
                                 // The home screen may be gone by the time the wallet arrives.
                                 if (HomeScreen::Instance)
                                     HomeScreen::Instance->AutoLoginApiDataSet(data);
                             }});
}

// The popup stays closable, and the hub's next query no longer offers a prize that was paid.
void EventResultPopup::OnFailed(const std::string& reply) {
    Log::warning("failed: the contest's prize may not have been claimed");
    Trevanto::settleClaim(reply);
}

void EventResultPopup::setClaimed(bool isClaimed) {
    closeBtn->interactable = isClaimed;
    claimBtn->interactable = !isClaimed;
    claimPulse->setEnabled(!isClaimed);
}

void EventResultPopup::flyPrizes() {
    // The shorter list sets the count: with three copies and five slots, only the first three
    // prizes fly.
    for (size_t i = 0; i < std::min(rewardEffectImgs.size(), rewardSlots.size()); ++i) {
        const Image& prize = *rewardSlots[i]->rewardImage;
        Image& copy = *rewardEffectImgs[i];
        copy.sprite = prize.sprite;
        // A slot whose prize is not visible gets a hidden copy, so nothing flies out of an empty
        // slot.
        copy.object().setActive(prize.object().isActiveInScene());
        copy.object().setPosition(prize.object().position());
        // The copies leave one after another: the third (i = 2) waits 0.4 s and arrives 1.9 s
        // after the claim.
        Tween::moveLocalY(this, copy, kFlightEndY, kFlightSeconds).delay(kFlightGap * float(i));
    }
}
