/*
 * Paints a tile that is paid with coins and, on a press, sends its offer's id to the server. The
 * reply goes to the shop screen and not to the tile, since tiles are destroyed whenever the
 * catalogue is rebuilt.
 */
#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/Store/ShopTile.h"
#include "game/Scripts/Shop/Store/shopScreen.h"
#include "game/UISystem/AudioManager.h"

namespace {

/// One or two rewards for coins, as often as the player likes: each press is a purchase.
class ItemTile final : public ShopTile {
public:
    Ref<Text> coinAmountTxt;
    int tilesPerColor = 1;

    void OnClaimBtnClicked() {
        AudioManager::Instance()->ButtonClick();
        shopScreen* shop = &*shopScreen::Instance;
        Trevanto::api().ClaimShopItem({data._id}, {shop, &shopScreen::OnPurchased},
                                      {shop, &shopScreen::failed});
    }

private:
    void fill(size_t index) override {
        // Replaces the colour that SetData has just painted, so that neighbours can share one:
        // with tilesPerColor 2, tiles 0 and 1 take colour 0, tiles 2 and 3 colour 1. It must be at
        // least 1.
        paint(index / size_t(tilesPerColor));
        coinAmountTxt->setText(Modules::FormatString(data.cost));
    }
};

} // namespace

COMPONENT(ItemTile, ShopTile) {
    REQUIRED(coinAmountTxt);
    FIELDS(tilesPerColor);
    HANDLERS(OnClaimBtnClicked);
}
