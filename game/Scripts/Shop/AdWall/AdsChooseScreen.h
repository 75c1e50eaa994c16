#pragma once

#include "game/Scripts/Shop/AdWall/AdsDataData.h"
#include "game/Scripts/Shop/Rewards/RewardSlot.h"
#include "game/UISystem/Screen.h"
#include "game/UISystem/Utilities/Refetch.h"

class ClaimPanel;
class Countdown;
class OfferCard;
class WonderBox;

/// The ad wall: the server's offers of rewards for an ad, and the wonder box. It owns the cards,
/// and rebuilds them at every show and whenever an offer's window ends.
class AdsChooseScreen final : public UISystem::Screen {
public:
    static inline Ref<AdsChooseScreen> Instance;

    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    Ref<ScrollArea> scroll;
    Ref<Object> loading, emptyPanel;
    /// These three are for the offers of one, two and three rewards.
    std::vector<Ref<Object>> cardTemplates, groups, groupSpawns;
    Ref<Object> wonderBoxTemplate, MystryBoxSpwan;
    Ref<ClaimPanel> claimRewardPanel, mystryPanel;

    void onCreate() override;
    void Show() override;

    /// Runs a card's countdown to the end of its window, which renews the wall.
    void TimerAvailble(Countdown& countdown, const AdsDataData& offer);

    // Both panels claim as they open, and reveal if that succeeds.

    /// After an offer's ad has paid.
    void ShowPanel(const std::string& offerId, const std::vector<ShownReward>& rewards);
    void openWonderBox(const std::string& boxId, const std::vector<ShownReward>& rewards);

private:
    void fetch();
    void OnSuccessGetAddata(const std::string& reply);
    void OnFailGetAddata(const std::string& reply);
    void clearCards();
    void addOffer(const AdsDataData& offer, size_t index);
    void addWonderBox(const AdsDataData& box);
    void endLoading();

    void claim(const std::string& offerId, ClaimPanel& panel, const Callback<>& onAccepted);
    void ManageMystryBox();

    std::vector<Ref<OfferCard>> cards_;
    Ref<WonderBox> mystryBox;
    Refetch refetch_{{this, &AdsChooseScreen::fetch}};
};
