/*
 * Runs the scratch card page, from fetching the list to laying out its tiles. Show asks for the
 * list; a readable reply fills the free bundle and the row of tiles, while a request without an
 * answer starts quiet retries. Replies can arrive after the player has left, so the handlers check
 * `isActive` before they touch the page or move the player. Hide stops the retries and empties the
 * page for the next showing.
 */
#include "game/Scripts/Shop/ScratchCards/RewardScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Shop/Rewards/PageParts.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/Shop/ScratchCards/ScratchCardBundle.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

using namespace Trevanto;

namespace {

constexpr float kRetrySeconds = 3;

} // namespace

COMPONENT(RewardScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, btnList, reward_Toggle, dailyReward_Toggle);
    REQUIRED(TileContainer, NoRewardText, ScratchCardContent, loading);
    REQUIRED(scratchCardBundle, freeScratchCardBundle, scratchCardPopup, scratchCardManager);
    REQUIRED(scratchImg, rewardImgs, quantityTxts, rewardPlaces, winPanel, claimBtn);
    HANDLERS(SwitchTab, Back_Btnclick, OnSpinBtnClick, OnClaimBtnClick);
}

void RewardScreen::onCreate() {
    Screen::onCreate();
    Instance = this;
}

void RewardScreen::onStart() {
    clickWhenPressed(*this, btnList);
}

void RewardScreen::Show() {
    // The loading sign appears when there are no tiles to look at meanwhile.
    loading->setActive(TileContainer->childCount() == 0);
    Screen::Show();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    popIn(*freeScratchCardBundle);
    fetchList();
    NoRewardText->setActive(false);
    ScratchCardContent->setActive(true);
    AppflyerAnalyticsManager::SendScratchCardScreen();
}

void RewardScreen::Hide() {
    // Without this the retries would go on behind other pages.
    cancelInvoke(&RewardScreen::fetchQuietly);
    Screen::Hide();
    clearRows(*TileContainer);
    freeScratchCardBundle->clear();
    closeCard();
}

// The daily reward is a popup, so the cards' tab stays the open one beneath it.
void RewardScreen::SwitchTab(int number) {
    AudioManager::Instance()->ButtonClick();
    if (number == 1 && dailyReward_Toggle->isOn)
        navigator().ShowPopup(PopupName::DailyRewardPopUp);
    // Runs whichever tab was pressed, and so takes the mark back from the daily tab.
    reward_Toggle->setOn(true);
}

void RewardScreen::Back_Btnclick() {
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}

void RewardScreen::OnSpinBtnClick() {
    navigator().ShowPopup(PopupName::SpinWheelPopup);
}

void RewardScreen::fetchList() {
    api().GetScratchCardList({this, &RewardScreen::GetRewardListSuccess},
                             {this, &RewardScreen::GetRewardListUnanswered});
}

/// Without a failure callback, so that an outage raises no popup at every try.
void RewardScreen::fetchQuietly() {
    api().GetScratchCardList({this, &RewardScreen::GetRewardListSuccess}, {});
}

void RewardScreen::GetRewardListSuccess(const std::string& reply) {
    // Hide has already emptied the page, so a late list must not fill it again.
    if (!isActive)
        return;
    // Done before the reply is read: even an unreadable one shows that the server answers, and
    // ends the retries.
    cancelInvoke(&RewardScreen::fetchQuietly);
    // A payload of null is an empty list; one that cannot be read is a failed list.
    auto bundles = openReply<std::vector<ScratchRewardsList>>(reply);
    if (!bundles)
        return GetRewardListFailed(reply);
    loading->setActive(false);
    // Judged while the free bundle is still in the list, so a reply with that alone does not count
    // as empty.
    NoRewardText->setActive(bundles->empty());
    // Cleared first, because the new list may hold no free bundle. If it holds several, the last
    // one stays.
    freeScratchCardBundle->clear();
    for (const ScratchRewardsList& bundle : *bundles)
        if (bundle.scratchbundles.is_ads_free) {
            freeScratchCardBundle->data = bundle;
            freeScratchCardBundle->SetData();
        }
    // The free bundle has its own place on the page and gets no tile. It is removed after the
    // loop, which still reads it.
    std::erase_if(*bundles, [](const auto& bundle) { return bundle.scratchbundles.is_ads_free; });
    addTiles(*bundles);
}

void RewardScreen::GetRewardListFailed(const std::string& reply) {
    Log::info("GetRewardListFailed:");
    loading->setActive(false);
    if (isActive)
        showFailure(reply);
}

// The page asks again until the server answers, and then fills itself.
void RewardScreen::GetRewardListUnanswered(const std::string& reply) {
    GetRewardListFailed(reply);
    // A retry that is already running is left alone, so there is one at a time.
    if (isActive && !isInvoking(&RewardScreen::fetchQuietly)) {
        // GetRewardListFailed has just hidden the loading sign; it returns if the page has no
        // tiles, since the retries are still waiting for a list.
        loading->setActive(TileContainer->childCount() == 0);
        // The first retry comes after 3 seconds and the others every 3 seconds, until a reply or
        // Hide cancels them.
        invokeRepeating(&RewardScreen::fetchQuietly, kRetrySeconds, kRetrySeconds);
    }
}

void RewardScreen::addTiles(const std::vector<ScratchRewardsList>& bundles) {
    // The old tiles go first, so that a second reply replaces the list and does not lengthen it.
    clearRows(*TileContainer);
    for (size_t i = 0; i < bundles.size(); ++i) {
        auto& tile = addRow<ScratchCardBundle>(scratchCardBundle, TileContainer);
        tile.data = bundles[i];
        tile.SetData();
        // The second argument marks the end of the path: of four tiles, the one at index 3 gets
        // true.
        tile.placeOnPath(int(i), i + 1 == bundles.size());
    }
}

// The wallet is fetched first and the page is asked for again in its callback. A failure is just
// logged, and leaves the page as it is.
void RewardScreen::refreshAfterClaim() {
    refreshWallet({this, [this](const auto&) { AutoLoginApiDataSet(); }},
                  api().logOnly("claim reward failed msg:"));
}

// A player who has left meanwhile is not pulled back.
void RewardScreen::AutoLoginApiDataSet() {
    if (isActive)
        navigator().ChangeScreen(ScreenName::RewardScreen);
}
