#pragma once

#include "game/Scripts/Shop/WinnerWall/WinnerWallData.h"
#include "game/UISystem/Screen.h"

class CardSnapshot;
class GiftCardPrefeb;

/// Two tabs, the contests' winners and the gift cards on offer, each fetched a page at a time as
/// the player scrolls. The tabs share one paging state, which opening either resets. The winners
/// show in as many cards as fit in view.
class Winnerwall final : public UISystem::Screen {
public:
    static inline Ref<Winnerwall> instance;

    std::vector<Ref<Button>> btnList;
    Ref<Text> cointxt, keytxt, shieldtxt;
    Ref<Object> winnerHighLightImgae, GiftCardHighLightImgae;
    Ref<Canvas> loadingCanvas;
    Ref<Object> norecordTxt1, norecordTxt2;
    Ref<Object> wallPrefeb, giftCardPrefeb; ///< Templates.
    Ref<Object> winnerPanel, storeWinnersTransform;
    Ref<Object> giftCardPanel, BuyGiftCardTransform;
    Ref<Object> saveCard_BU, desclosure_BU;
    Ref<CardSnapshot> snapshot;

    bool backFromSavedCardsScreen = false; ///< The next show opens the gift cards.

    void onCreate() override;
    void onStart() override;
    void Show() override;
    void Hide() override;

    void WinnerToggle_BU();
    void GiftCardToggle_BU();
    void OnScrollValueChanged(Vec2 position);
    void Back_BU();
    void SaveGiftCard_BU();
    void Disclosure_BU();

    /// Follows the wallet refresh after a gift card was bought.
    void AutoLoginApiDataSet();
    /// Credits a paid ad to the tile that asked for it.
    void countGiftCardAd();

private:
    void openTab(bool showsWinners);
    void clearTabs();
    void LoadMoreData();
    void requestPage();
    void OnsucessGetWinnerWallData(const std::string& reply);
    void addWinners(std::vector<WinnerWallListData>& more);
    void OnsuccessGetGitCard(const std::string& reply);
    void showPage(int pageCount);
    void pageFailed(const std::string& reply);

    std::vector<WinnerWallListData> winners_;
    std::vector<Ref<GiftCardPrefeb>> giftCards;
    bool isWinnerWall = true;
    int page = 1; ///< The last one asked for.
    int totalPages = 0;
    Task isbottom;  ///< Pending for a while after each further page is asked for.
    int visit_ = 0; ///< Counts the times the tabs were cleared, to tell stale replies.
};
