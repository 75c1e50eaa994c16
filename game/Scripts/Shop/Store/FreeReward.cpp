/*
 * Lets a shop tile be claimed without payment: a press passes its id and the rewards its slots
 * show straight to the shop's reward panel.
 */
#include "engine/content/Register.h"
#include "game/Scripts/Shop/Store/ShopTile.h"
#include "game/Scripts/Shop/Store/shopScreen.h"
#include "game/UISystem/AudioManager.h"

namespace {

/// One reward for nothing, now and then.
class FreeReward final : public ShopTile {
public:
    void OnClaimBtnClicked() {
        AudioManager::Instance()->ButtonClick();
        shopScreen::Instance->ShowRewardPanel(data._id, shownBy(slots));
    }
};

} // namespace

COMPONENT(FreeReward, ShopTile) {
    HANDLERS(OnClaimBtnClicked);
}
