/*
 * Shows the first reward of an offer in one of two tabs and claims it after an ad. The tab is
 * chosen when the tile is filled, and a press reads the reward back from whichever tab is active,
 * so what the player saw is also what the claim panel shows.
 */
#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Shop/Store/ShopTile.h"
#include "game/UISystem/AudioManager.h"

namespace {

/// One large reward for one ad, in one of two layouts that take turns.
class SpecialOffer final : public ShopTile {
public:
    Ref<Object> tab1, tab2; ///< Each holds a RewardSlot and an "infoTxt".
    Asset<Sprite> blasterSprite;

    void OnClaimBtnClicked() {
        constexpr int kAdSlot = 5;
        AudioManager::Instance()->ButtonClick();
        Object& tab = tab1->isActive() ? *tab1 : *tab2;
        claimAfterAd(kAdSlot, {tab.getBelow<RewardSlot>()->shown()});
    }

private:
    void fill(size_t index) override {
        const std::vector<Reward> rewards = data.rewards();
        // The layout follows the background colour. With two colours, tiles 0, 2 and 4 use tab1
        // and tiles 1, 3 and 5 use tab2; with three, only tiles 1, 4, 7 and so on use tab2.
        const bool isSecond = index % bgColors.size() == 1;
        tab1->setActive(!isSecond && !rewards.empty());
        tab2->setActive(isSecond && !rewards.empty());
        if (!rewards.empty())
            show(isSecond ? *tab2 : *tab1, rewards.front());
    }

    /// A kind that has no caption keeps the bare amount and the template's heading.
    void show(Object& tab, const Reward& reward) const {
        constexpr std::string_view kCaptioned[] = {"coin", "key", "shield", "blaster"};
        const std::string& type = reward.reward_type;
        RewardSlot& slot = *tab.getBelow<RewardSlot>();
        // This comes first, so that the blaster's picture and the captioned amount set below are
        // the ones that stay.
        slot.show(reward);
        if (type == "blaster")
            slot.rewardImage->sprite = blasterSprite;
        if (std::ranges::count(kCaptioned, type) == 0)
            return;
        slot.amountText->setText(LocalizationManager::FindKeyEntry(
            "Shop_Screen/amount " + type, Modules::FormatString(reward.quantity)));
        tab.find("infoTxt")->get<Text>()->setKey("Shop_Screen/offer " + type);
    }
};

} // namespace

COMPONENT(SpecialOffer, ShopTile) {
    REQUIRED(tab1, tab2, blasterSprite);
    HANDLERS(OnClaimBtnClicked);
}
