/*
 * Puts a shop tile's claim behind an ad: a press hands the ad slot and the rewards its slots show
 * to claimAfterAd.
 */
#include "engine/content/Register.h"
#include "game/Scripts/Shop/Store/ShopTile.h"
#include "game/UISystem/AudioManager.h"

namespace {

/// Several rewards for one ad.
class BonusDeal final : public ShopTile {
public:
    void OnClaimBtnClicked() {
        constexpr int kAdSlot = 2;
        AudioManager::Instance()->ButtonClick();
        claimAfterAd(kAdSlot, shownBy(slots));
    }
};

} // namespace

COMPONENT(BonusDeal, ShopTile) {
    HANDLERS(OnClaimBtnClicked);
}
