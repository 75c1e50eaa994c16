/*
 * Shows the wallet's totals above the player's cards, and has the cards load at each showing.
 */
#include "game/Scripts/Shop/GiftCards/SaveGiftCard.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/Shop/WinnerWall/Winnerwall.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(SaveGiftCard, UISystem::Screen) {
    REQUIRED(cointxt, keytxt, shieldtxt, cards);
    HANDLERS(Back_BU);
}

void SaveGiftCard::Show() {
    Screen::Show();
    showWallet(cointxt, keytxt, shieldtxt);
    cards->load();
}

void SaveGiftCard::Back_BU() {
    AudioManager::Instance()->ButtonClick();
    // Raised before the screen changes, so that the wall can already find it when it opens.
    Winnerwall::instance->backFromSavedCardsScreen = true;
    navigator().ChangeScreen(ScreenName::WinnerWallScreen);
}
