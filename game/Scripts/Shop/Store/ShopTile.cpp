/*
 * Fills a tile from its offer, then shows its button at once or after a countdown. Subclasses add
 * their part in fill, which runs before the button is decided, and in ManageButtons, which waits
 * until the offer can be claimed.
 */
#include "game/Scripts/Shop/Store/ShopTile.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/ui/Image.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/Shop/Store/shopScreen.h"
#include "game/UISystem/Utilities/Countdown.h"

COMPONENT(ShopTile, Component) {
    REQUIRED(bg, bgColors);
    FIELDS(slots, claimBtn, timerFrame, timerTxt);
}

void ShopTile::SetData(const ShopItem& item, size_t index) {
    data = item;
    paint(index);
    showRewards(slots, data.rewards());
    fill(index);
    popInLate(this, object());

    const auto availableAt = engine::parseIsoTime(data.available_at);
    // Without a readable time, or without a countdown in the layout, the offer counts as available
    // now.
    if (timerTxt && availableAt)
        timerTxt->run(*availableAt, {this, &ShopTile::becomeAvailable});
    else
        becomeAvailable();
}

void ShopTile::becomeAvailable() {
    if (timerFrame)
        timerFrame->setActive(false);
    // An offer whose quantities are all 0 gets no button, for there is no first reward to claim.
    if (!data.rewards().empty())
        ManageButtons();
}

void ShopTile::ManageButtons() {
    claimBtn->setActive(true);
}

void ShopTile::paint(size_t step) {
    bg->color = bgColors[step % bgColors.size()];
}

// The shop owns the callback, because the tile may be rebuilt while the ad plays.
void ShopTile::claimAfterAd(int slot, const std::vector<ShownReward>& rewards) {
    shopScreen* shop = &*shopScreen::Instance;
    // The id and the rewards are copied into the callback, so it reads nothing from the tile
    // later.
    const auto claim = [=, id = data._id] { shop->ShowRewardPanel(id, rewards); };
    AdManager::offer(Modules::isShopItemAd, slot, {shop, claim});
}

void popInLate(Component* owner, Object& object, Ease ease) {
    constexpr float kDelay = 0.21f, kQuickest = 0.2f, kSlowest = 0.5f;
    // An earlier tween still running would fight the new one over the scale.
    Tween::killAll(object);
    Tween::scale(owner, object, 1, Random::range(kQuickest, kSlowest))
        .from(0)
        .delay(kDelay)
        .ease(ease);
}
