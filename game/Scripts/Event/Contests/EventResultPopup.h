#pragma once

#include "game/UISystem/Popup.h"

class EventLeadUserData;
class RewardSlot;

/// How a contest ended for the player, and its assured prize, which must be claimed before the
/// popup can be closed. The hub asks for a result at every show.
class EventResultPopup final : public UISystem::Popup {
public:
    Ref<Text> EventName, myScore, myRank;
    std::vector<Ref<EventLeadUserData>> places;
    std::vector<Ref<RewardSlot>> rewardSlots;
    std::vector<Ref<Image>> rewardEffectImgs; ///< Copies of the first prizes, which fly off.
    Ref<Button> claimBtn, closeBtn;
    Ref<AnimationPlayer> claimPulse;

    /// Shows the popup, if the reply has a result.
    void OnEventResultSuccess(const std::string& reply);
    void Show() override;
    void Hide() override;

    void Claim();
    void Close();

private:
    static void OnClaimPrizeSuccess(const std::string& reply);
    static void OnFailed(const std::string& reply);
    void setClaimed(bool isClaimed);
    void flyPrizes();

    std::string eventId;
};
