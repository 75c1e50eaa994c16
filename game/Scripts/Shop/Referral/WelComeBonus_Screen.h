#pragma once

#include "game/Scripts/Shop/Rewards/RewardSlot.h"
#include "game/UISystem/Screen.h"

namespace Trevanto {

/// Greets a referred player with what the referral paid. The server credited that at
/// registration, so the page sends nothing.
class WelComeBonus_Screen final : public UISystem::Screen {
public:
    Ref<RewardSlot> WelComeRewardOne;
    std::vector<Ref<RewardSlot>> WelComeRewardItems;
    Ref<Text> ReferredBy;
    Ref<Object> WelComeBonusParticle; ///< Plays while it is switched on.

    void Show() override;
    void Hide() override;

    void ClaimButtonPressed();

private:
    void ShowRewards();
    void SetRewardData(RewardSlot& slot, size_t index, bool isWanted);
};

} // namespace Trevanto
