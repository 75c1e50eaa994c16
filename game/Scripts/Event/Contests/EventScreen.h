#pragma once

#include "game/GlobalScript/Records/Requests.h"
#include "game/Scripts/Event/Contests/ContestRecords.h"
#include "game/UISystem/Screen.h"

class Dialog;
class EventLeaderboardPopup;
class NotJoinedEventPrefeb;

/// The running, upcoming and finished contests, as cards that it owns, and the way into a contest
/// run. Each list reply replaces the cards, whichever tab is lit.
class EventScreen final : public UISystem::Screen {
public:
    static inline Ref<EventScreen> instance;

    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    Ref<Object> keyIcon, shieldIcon;
    Ref<Object> keyshieldParent; ///< Holds the icons that fly to those two.
    Ref<Object> activeSelectedImg, upcomingSelectedImg, historySelectedImg;
    std::vector<Ref<Button>> btnList; ///< They click.
    Ref<Object> EventPrefeb, JoinedEventPrefeb, spwanPrefebTransform;
    Ref<Object> emptyEventPanel;
    Ref<Text> emptyEventTxt;
    Ref<Canvas> loadingCanvas;
    Ref<EventLeaderboardPopup> eventLeaderboard;
    Ref<Dialog> disclaimerPoup;

    void onCreate() override;
    void onStart() override;
    void Show() override;
    /// Writes the wallet into the header.
    void DataSet();

    void ShowActivePanel();
    void ShowUpcomingPanel();
    void ShowHistoryPanel();
    /// The hub asks for this list too, which lights the live tags.
    void ActiveEventListSuccess(const std::string& reply);
    void EventFailed(const std::string& reply);

    /// Launches a run of the contest whose score starts at `previousScore`.
    void StartGame(const CommonEventData& contest, std::int64_t previousScore);
    /// Empty unless the list has such a card.
    Ref<NotJoinedEventPrefeb> cardOf(const std::string& contestId) const;
    /// Takes back the bonus that a card has begun to show.
    void onBonusFailed(const std::string& reply);

    void ShowLeaderboard(const CommonEventData& contest);
    void ShowDisclosurePopup();
    void OnReadMoreDisclosure();
    void Back_BU();

private:
    using ListHandler = void (EventScreen::*)(const std::string&);

    void openTab(Trevanto::EventType status, ListHandler onList);
    void UpcomingEventListSuccess(const std::string& reply);
    void HistoryEventListSuccess(const std::string& reply);
    template <class Contest, class AddCard>
    void showList(const std::optional<std::vector<Contest>>& contests, std::string_view emptyKey,
                  AddCard addCard);
    NotJoinedEventPrefeb& addPlainCard();
    Routine RefreshContent();
};
