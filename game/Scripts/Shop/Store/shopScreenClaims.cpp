/*
 * Sends claims and purchases and settles their answers. Each panel method gives claim one callback
 * for acceptance and one for refusal; claim runs the fitting one, then goes on to the wallet and
 * the shop. Purchases from plain item tiles enter at OnPurchased instead, which leaves the tiles
 * standing.
 */
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/Shop/Rewards/ClaimPanel.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/Shop/Store/MysteryBoxPanel.h"
#include "game/Scripts/Shop/Store/shopScreen.h"
#include "game/UISystem/AudioManager.h"

using namespace Trevanto;

void shopScreen::ShowRewardPanel(const std::string& rewardId,
                                 const std::vector<ShownReward>& rewards) {
    claimRewardPanel->open();
    // The callback keeps its own copy of the rewards, as the caller's may be gone when the reply
    // comes.
    claim(rewardId, {this, [=, this] { claimRewardPanel->reveal(rewards); }},
          {&*claimRewardPanel, &ClaimPanel::close});
}

void shopScreen::ShowMystryPanel(const MysteryBox& box) {
    mystryBoxPanel->open(box.mystryBoxIndex);
    claim(box.rewardId, {this, [=, this] { mystryBoxPanel->reveal(box.prize); }},
          {&*mystryBoxPanel, &MysteryBoxPanel::close});
}

void shopScreen::buyMysteryBox(const MysteryBox& box, const Callback<>& onAnswered) {
    const auto reveal = [=, this] {
        // The same callback is also passed for a refusal, so the caller hears of the answer either
        // way.
        onAnswered();
        mystryBoxPanel->open(box.mystryBoxIndex);
        // The claim has been accepted by now, so nothing is waited for and the box rattles for its
        // full time.
        mystryBoxPanel->reveal(box.prize);
    };
    claim(box.rewardId, {this, reveal}, onAnswered);
}

void shopScreen::claim(const std::string& rewardId, const Callback<>& onAccepted,
                       const Callback<>& onRefused) {
    const auto refused = [=, this](const std::string& reply) {
        onRefused();
        failed(reply);
    };
    const auto SuccessClaim = [=, this](const std::string& reply) {
        // An answer that arrives may still be a refusal, and then takes the same way as a lost
        // one.
        if (!isAccepted(reply))
            return refused(reply);
        onAccepted();
        // The shop is shown again only after the wallet has been refreshed, so its header has the
        // new amounts.
        AutoLoginAndRefresh();
    };
    api().ClaimShopItem({rewardId}, {this, SuccessClaim}, {this, refused});
}

void shopScreen::OnPurchased(const std::string& reply) {
    if (!isAccepted(reply))
        return failed(reply);
    purchasedPopup->setActive(true);
    AudioManager::Instance()->RewardSoundPlay();
    AutoLoginSetData();
}

// The tiles that the server sends next show what is left to claim.
void shopScreen::failed(const std::string& reply) {
    Log::info(" failed msg:");
    settleClaim(reply);
    showAgain();
}

void shopScreen::AutoLoginAndRefresh() {
    refreshWallet({this, [this](const auto&) { showAgain(); }}, api().logOnly(" failed msg:"));
}

// A player who has left meanwhile is not called back.
void shopScreen::showAgain() {
    // Set even if the player has left, so the next visit keeps its place too.
    refreshScroll = false;
    if (isActive)
        navigator().ChangeScreen(ScreenName::ShopScreen);
}

void shopScreen::AutoLoginSetData() {
    refreshWallet({this, [this](const auto&) { showWallet(Coin_Txt, Keys_Txt, Shield_Txt); }},
                  api().logOnly(" failed msg:"));
}
