/*
 * Runs two tabs, winners and gift cards, which share one page counter, one loading sign and one
 * way of asking. Opening a tab clears both and asks for page 1; scrolling to the end asks for the
 * next page. Every clearing raises visit_, and a reply that was asked for under an older number is
 * dropped, so a late answer cannot fill the wrong tab. Winners go into a recycling list, while
 * each gift card gets a tile of its own.
 */
#include "game/Scripts/Shop/WinnerWall/Winnerwall.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Shop/GiftCards/GiftCardPrefeb.h"
#include "game/Scripts/Shop/Rewards/PageParts.h"
#include "game/Scripts/Shop/Rewards/RowTint.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/Shop/WinnerWall/CardSnapshot.h"
#include "game/Scripts/Shop/WinnerWall/WinnerWallPrefeb.h"
#include "game/UISystem/Utilities/Rows.h"

using namespace Trevanto;

namespace {

constexpr float kEndOfList = 0.01f;
// Scroll events can keep coming while the list rests at its end, so further pages are held this
// far apart.
constexpr float kSecondsBetweenPages = 2;

template <class Card>
Card& addCard(Ref<Object> cardTemplate, Ref<Object> list) {
    Card& card = addRow<Card>(cardTemplate, list);
    // The tint goes by the place in the list, so a further page carries on where the last one
    // stopped.
    card.object().template get<RowTint>()->apply(card.object().siblingIndex());
    return card;
}

} // namespace

COMPONENT(Winnerwall, UISystem::Screen) {
    REQUIRED(btnList, cointxt, keytxt, shieldtxt, loadingCanvas, snapshot);
    REQUIRED(winnerHighLightImgae, norecordTxt1, wallPrefeb, winnerPanel, storeWinnersTransform);
    REQUIRED(GiftCardHighLightImgae, norecordTxt2, giftCardPrefeb, giftCardPanel);
    REQUIRED(BuyGiftCardTransform, saveCard_BU, desclosure_BU);
    HANDLERS(WinnerToggle_BU, GiftCardToggle_BU, OnScrollValueChanged);
    HANDLERS(Back_BU, SaveGiftCard_BU, Disclosure_BU);
}

void Winnerwall::onCreate() {
    Screen::onCreate();
    instance = this;
}

void Winnerwall::onStart() {
    clickWhenPressed(*this, btnList);
}

void Winnerwall::Show() {
    Screen::Show();
    showWallet(cointxt, keytxt, shieldtxt);
    // Read and cleared in one step, so the flag steers only this one showing.
    if (std::exchange(backFromSavedCardsScreen, false))
        GiftCardToggle_BU();
    else
        WinnerToggle_BU();
}

void Winnerwall::Hide() {
    Screen::Hide();
    // This also makes replies still on their way stale, so they do not fill a hidden screen.
    clearTabs();
    loadingCanvas->setEnabled(false);
}

void Winnerwall::WinnerToggle_BU() {
    openTab(true);
}

void Winnerwall::GiftCardToggle_BU() {
    openTab(false);
    AppflyerAnalyticsManager::SendGiftcardScreen();
}

void Winnerwall::openTab(bool showsWinners) {
    // Must come before requestPage, which sends the page number reset here and remembers the visit
    // raised here.
    clearTabs();
    isWinnerWall = showsWinners;
    for (const Ref<Object>& part : {winnerPanel, winnerHighLightImgae})
        part->setActive(showsWinners);
    for (const Ref<Object>& part :
         {giftCardPanel, GiftCardHighLightImgae, saveCard_BU, desclosure_BU})
        part->setActive(!showsWinners);
    loadingCanvas->setEnabled(true);
    requestPage();
}

void Winnerwall::clearTabs() {
    ++visit_;
    // The rows go before winners_, because the callback that fills them looks winners up there by
    // index.
    clearRows(*storeWinnersTransform);
    clearRows(*BuyGiftCardTransform);
    engine::network().letGoAside(std::exchange(winners_, {}));
    giftCards.clear();
    norecordTxt1->setActive(false);
    norecordTxt2->setActive(false);
    // Otherwise the pause begun in the old tab would hold back further pages in the new one.
    stop(isbottom);
    page = 1;
    // With 0 here, the test for a further page fails (1 < 0) until the first page has told the
    // real count, so scrolling cannot ask for page 2 too early.
    totalPages = 0;
}

void Winnerwall::OnScrollValueChanged(Vec2 position) {
    // With three pages in all, pages 1 and 2 lead on to the next and page 3 does not.
    if (position.y <= kEndOfList && page < totalPages && !isPending(isbottom))
        LoadMoreData();
}

void Winnerwall::LoadMoreData() {
    // The timer does nothing when it ends. It only has to be pending, which keeps
    // OnScrollValueChanged from asking again.
    isbottom = after(kSecondsBetweenPages, [] {});
    ++page;
    requestPage();
}

void Winnerwall::requestPage() {
    // Ties a handler to the visit in which the request is made. If visit 4 asked and a tab has
    // been opened since, visit_ is 5 and the reply is ignored, and so is a failure, which would
    // otherwise lower the new tab's page or hide its loading sign.
    const auto unlessStale = [this](void (Winnerwall::*handler)(const std::string&)) {
        return OnReply(this, [this, handler, visit = visit_](const std::string& reply) {
            if (visit == visit_)
                (this->*handler)(reply);
        });
    };
    const OnReply onFailed = unlessStale(&Winnerwall::pageFailed);
    if (isWinnerWall)
        api().FetchWinnerWallData({page}, unlessStale(&Winnerwall::OnsucessGetWinnerWallData),
                                  onFailed);
    else
        api().GiftCardList({page}, unlessStale(&Winnerwall::OnsuccessGetGitCard), onFailed);
}

void Winnerwall::OnsucessGetWinnerWallData(const std::string& reply) {
    const auto onWinners = [this, visit = visit_](std::optional<WinnerWallData>& winners,
                                                  const std::string& text) {
        // Reading the reply aside takes time in which the player can leave or change tabs, so the
        // visit is checked once more.
        if (visit != visit_)
            return;
        if (!winners)
            return pageFailed(text);
        addWinners(winners->winnerList);
        showPage(winners->totalPages);
    };
    openReplyAside<WinnerWallData>(reply, {this, onWinners});
}

void Winnerwall::addWinners(std::vector<WinnerWallListData>& more) {
    if (winners_.empty())
        std::swap(winners_, more); // Taken whole, not moved one by one.
    else
        std::ranges::move(more, std::back_inserter(winners_));
    engine::RecyclingList& list = engine::RecyclingList::on(*storeWinnersTransform);
    if (list.count() > 0)
        return list.grow(winners_.size());
    // The callback looks each winner up by index when a card is filled. A reference kept to an
    // element would break when a further page makes the vector reallocate.
    showRows<WinnerWallPrefeb>(*storeWinnersTransform, wallPrefeb, winners_.size(),
                               [this](WinnerWallPrefeb& card, size_t index) {
                                   card.object().get<RowTint>()->apply(int(index));
                                   card.SetData(winners_[index]);
                               });
}

void Winnerwall::OnsuccessGetGitCard(const std::string& reply) {
    const auto offers = openReply<GiftCardData>(reply);
    if (!offers)
        return pageFailed(reply);
    for (const GiftCardListData& offer : offers->giftCardList) {
        auto& tile = addCard<GiftCardPrefeb>(giftCardPrefeb, BuyGiftCardTransform);
        // Kept so that countGiftCardAd can find the tile whose ad was watched. Clearing the tabs
        // empties this list together with the tiles.
        giftCards.emplace_back(&tile);
        tile.data = offer;
        tile.SetData();
    }
    showPage(offers->totalPages);
}

void Winnerwall::showPage(int pageCount) {
    totalPages = pageCount;
    (isWinnerWall ? norecordTxt1 : norecordTxt2)->setActive(pageCount == 0);
    loadingCanvas->setEnabled(false);
}

// A further page is asked for again at the next scroll. A lost list says nothing of whether there
// is anything to show.
void Winnerwall::pageFailed(const std::string& reply) {
    Log::info("On Fail ");
    // If page 3 fails, the counter returns to 2, so the next scroll asks for 3 again and does not
    // skip to 4. Page 1 is the lowest and stays.
    if (page > 1)
        --page;
    loadingCanvas->setEnabled(false);
    showFailure(reply);
}

// A player who has left the gift cards meanwhile is not pulled back.
void Winnerwall::AutoLoginApiDataSet() {
    if (isActive && !isWinnerWall)
        GiftCardToggle_BU();
}

void Winnerwall::countGiftCardAd() {
    for (const Ref<GiftCardPrefeb>& tile : giftCards)
        if (tile->IsAdBtnClicked)
            return tile->countWatchedAd();
}

void Winnerwall::Back_BU() {
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}

void Winnerwall::SaveGiftCard_BU() {
    navigator().ChangeScreen(ScreenName::SaveGiftCardScreen);
}

void Winnerwall::Disclosure_BU() {
    navigator().ShowPopup(PopupName::DisclosurePopup);
}
