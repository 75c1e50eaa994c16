#pragma once

#include "game/Scripts/Shop/Rewards/RewardSlot.h"
#include "game/Scripts/Shop/Store/ShopData.h"
#include "game/UISystem/Screen.h"

class ClaimPanel;
class MysteryBoxPanel;

/// The shop: the server's catalogue as sections of tiles, which it owns. Claims are the screen's,
/// so that their replies outlive the tiles. A claim names only its offer; the server applies the
/// price and the rewards.
class shopScreen final : public UISystem::Screen {
public:
    struct MysteryBox {
        std::string rewardId;
        Reward prize;
        size_t mystryBoxIndex = 0;
    };

    static inline Ref<shopScreen> Instance;

    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    Ref<CanvasGroup> MainContent;
    Ref<Object> loading, emptyPanel;
    Ref<Object> hotDeals, hotDealsContent, hotDealPrefab;
    Ref<Object> bonusDeals, bonusDealsContent, bonusDealPrefab;
    Ref<Object> freeRewards, freeRewardsContent, freeRewardPrefab;
    Ref<Object> specialOffers, specialOffersContent, specialOfferPrefab;
    Ref<Object> items, itemsContent1, item1Prefab, itemsContent2, item2Prefab;
    Ref<Object> purchasedPopup;
    Ref<ClaimPanel> claimRewardPanel;
    Ref<MysteryBoxPanel> mystryBoxPanel;

    void onCreate() override;
    void Show() override;

    // Claims (shopScreenClaims.cpp). Both panels claim as they open, and reveal if that succeeds.

    void ShowRewardPanel(const std::string& rewardId, const std::vector<ShownReward>& rewards);
    void ShowMystryPanel(const MysteryBox& box);
    /// The panel opens only once the coins are paid.
    void buyMysteryBox(const MysteryBox& box, const Callback<>& onAnswered);
    /// The reply to any purchase with coins that shows no panel.
    void OnPurchased(const std::string& reply);
    /// Any claim or purchase whose answer was lost, unreadable or refused.
    void failed(const std::string& reply);
    /// Refreshes the wallet and the header, and leaves the catalogue as it is.
    void AutoLoginSetData();

    void StoreGiftCardBU();

private:
    void claim(const std::string& rewardId, const Callback<>& onAccepted,
               const Callback<>& onRefused);
    void AutoLoginAndRefresh();
    void showAgain();

    void OnsuccessStoreFetchData(const std::string& reply);
    void OnFailStoreFetchData(const std::string& reply);
    void clearSections();
    void setSection(const ShopData& section);
    void SetItems(const std::vector<ShopItem>& list);
    void setContentShown(bool isShown);
    void WaitReset();

    bool refreshScroll = true; ///< Until the first claim; from then on the shop keeps its place.
};
