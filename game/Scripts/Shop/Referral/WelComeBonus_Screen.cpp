/*
 * Shows the rewards that ReferCodeManager keeps, either in one large slot or across a row of
 * slots. ShowRewards offers every slot its reward, and SetRewardData decides whether that slot
 * appears. The claim button marks the welcome as done and returns to the hub.
 */
#include "game/Scripts/Shop/Referral/WelComeBonus_Screen.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Shop/Referral/ReferCodeManager.h"
#include "game/UISystem/AudioManager.h"

namespace Trevanto {
namespace {

constexpr float kPopDelay = 0.5f;
constexpr float kPopSeconds = 0.5f;

} // namespace

COMPONENT(WelComeBonus_Screen, UISystem::Screen) {
    REQUIRED(WelComeRewardOne, WelComeRewardItems, ReferredBy, WelComeBonusParticle);
    HANDLERS(ClaimButtonPressed);
}

void WelComeBonus_Screen::Show() {
    Screen::Show();
    ShowRewards();
    WelComeBonusParticle->setActive(true);
    AudioManager::Instance()->PlaySound("OpenBox");
}

void WelComeBonus_Screen::Hide() {
    Screen::Hide();
    WelComeBonusParticle->setActive(false);
}

void WelComeBonus_Screen::ShowRewards() {
    const ReferCodeManager& referral = *ReferCodeManager::Instance();
    ReferredBy->setText(referral.referredBy);
    // The lone slot and the row exclude each other: IsMultipleReward is passed to one negated and
    // to the other as it is.
    SetRewardData(*WelComeRewardOne, size_t(referral.RewardItemId), !referral.IsMultipleReward);
    for (size_t i = 0; i < WelComeRewardItems.size(); ++i)
        SetRewardData(*WelComeRewardItems[i], i, referral.IsMultipleReward);
}

// Here every amount has its kind's smallest picture, and is written in full.
void WelComeBonus_Screen::SetRewardData(RewardSlot& slot, size_t index, bool isWanted) {
    const std::vector<Reward>& rewards = ReferCodeManager::Instance()->RewardData;
    // The bounds check comes before the quantity is read, for there may be fewer rewards than
    // slots.
    slot.object().setActive(isWanted && index < rewards.size() && rewards[index].quantity > 0);
    if (!slot.object().isActive())
        return;
    // A quantity of 0 selects the lowest tier's picture; the next line then replaces the 0 that
    // this wrote.
    slot.show({rewards[index].reward_type, 0});
    slot.amountText->format("{}", rewards[index].quantity);
    Tween::scale(this, slot, 1, kPopSeconds).from(0).delay(kPopDelay).ease(Ease::OutBack);
}

void WelComeBonus_Screen::ClaimButtonPressed() {
    AudioManager::Instance()->RewardSoundPlay();
    // Marked before the hub opens, so that the welcome is no longer due there.
    ReferCodeManager::Instance()->markWelcomed();
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}

} // namespace Trevanto
