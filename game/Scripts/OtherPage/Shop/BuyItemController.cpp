/*
 * Fills a single-use item's row with the text from totalText, on page start and after a purchase.
 */
#include "game/Scripts/OtherPage/Shop/BuyItemController.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"

COMPONENT(BuyItemController, Component) {
    REQUIRED(textTotal);
    FIELDS(codeItem);
}

void BuyItemController::LoadDataNow() {
    showNote(textTotal, totalText(codeItem));
}
