#pragma once

#include "game/Scripts/Shop/ScratchCards/ScratchRewardsList.h"
#include "game/UISystem/Screen.h"
#include "game/UISystem/Utilities/Refetch.h"

class ScratchCardBundle;
class ScratchSurface;

/// The scratch cards, and the way to the wheel and the daily reward. The card being scratched is
/// a panel of this screen (RewardScreenCard.cpp). Tiles exist only while the screen is shown.
class RewardScreen final : public UISystem::Screen {
public:
    static inline Ref<RewardScreen> Instance;

    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    std::vector<Ref<Button>> btnList;
    Ref<Object> TileContainer, NoRewardText, ScratchCardContent, loading;
    Ref<Toggle> reward_Toggle, dailyReward_Toggle;
    Ref<Object> scratchCardBundle; ///< The tiles' template.
    Ref<ScratchCardBundle> freeScratchCardBundle;

    Ref<Object> scratchCardPopup, winPanel;
    Ref<Object> scratchCardManager; ///< The scratch surface's template.
    Ref<Image> scratchImg;
    std::vector<Ref<Image>> rewardImgs;
    std::vector<Ref<Text>> quantityTxts;
    std::vector<Vec2> rewardPlaces;
    Ref<Button> claimBtn;

    Refetch refetch{{this, &RewardScreen::fetchList}};

    void onCreate() override;
    void onStart() override;
    void Show() override;
    void Hide() override;

    void SwitchTab(int number);
    void Back_Btnclick();
    void OnSpinBtnClick();
    void OnScratchCardClicked(const ScratchRewardsList& bundle);
    void OnClaimBtnClick();
    /// Refreshes the wallet, and then this screen.
    void refreshAfterClaim();

private:
    void fetchList();
    void fetchQuietly();
    void GetRewardListSuccess(const std::string& reply);
    void GetRewardListFailed(const std::string& reply);
    void GetRewardListUnanswered(const std::string& reply);
    void addTiles(const std::vector<ScratchRewardsList>& bundles);
    void AutoLoginApiDataSet();

    void hideReward(size_t place);
    Routine NoticeScratchProgress();
    Routine uncover();
    void SuccessScratch(const std::string& reply);
    void failed(const std::string& reply);
    Routine moveObjects();
    void closeCard();

    ScratchRewardsList currentCard;
    Ref<ScratchSurface> scratchManager;
};
