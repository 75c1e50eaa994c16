/*
 * Fills two tabs, recent opponents and players found by name, and sends a challenge to the one
 * chosen. Each list is requested from the API, opened aside and then swapped into a member that
 * the row builders read by index. A row's button leads to PlayNow, which combines the opponent's
 * id with the stake that EntryTable has kept in Modules. The stake must therefore be kept before a
 * row is pressed.
 */
#include "game/Scripts/MultiPlayer/Entry/FindFriendsPanel.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/MultiPlayer/Entry/RecentMatchPanel.h"
#include "game/Scripts/MultiPlayer/Entry/SearchPanel.h"
#include "game/Scripts/MultiPlayer/Entry/SelectGameMode.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

using Trevanto::api;

COMPONENT(FindFriendsPanel, MatchRequestPopup) {
    REQUIRED(btnList, recentTab, RecentPanel, SearchPanel, recentMatchPanel, searchPanel,
             recentParent, searchParent, norecordTxt, listSpinner, searchNote, SearchBox);
    HANDLERS(ShowRecent, ShowSearch, Search, ClosePanel);
}

void FindFriendsPanel::onCreate() {
    Popup::onCreate();
    instance = this;
}

void FindFriendsPanel::onStart() {
    for (const Ref<Button>& button : btnList)
        button->onClick.listen(AudioManager::Instance().get(), &AudioManager::ButtonClick);
}

void FindFriendsPanel::showTab(bool isRecent) {
    RecentPanel->setActive(isRecent);
    SearchPanel->setActive(!isRecent);
    // Only the tab being shown is emptied, as its list is about to be fetched or searched anew.
    clearRows(isRecent ? *recentParent : *searchParent);
}

void FindFriendsPanel::ShowRecent() {
    // EntryTable calls this method without a press on the tab, so the toggle is set here to agree
    // with the list.
    recentTab->setOn(true);
    showTab(true);
    norecordTxt->setActive(false);
    listSpinner->setActive(true);
    const Trevanto::OnReply onReply{this, &FindFriendsPanel::EventSuccess};
    api().GetRecentMatch(onReply, {this, &FindFriendsPanel::EventFailed});
}

// A list that did not arrive is no empty list: it says nothing of who was met or found.
void FindFriendsPanel::EventSuccess(const std::string& reply) {
    Trevanto::openReplyAside<std::vector<RecentMatchData>>(
        reply, {this, &FindFriendsPanel::showOpponents});
}

void FindFriendsPanel::showOpponents(std::optional<std::vector<RecentMatchData>>& opponents,
                                     const std::string& reply) {
    // No value means that the reply could not be read, which is a failure. An empty list is a
    // proper answer and shows the no-record note.
    if (!opponents)
        return EventFailed(reply);
    listSpinner->setActive(false);
    norecordTxt->setActive(opponents->empty());
    clearRows(*recentParent);
    std::swap(opponents_, *opponents); // The old go with the reply, aside.
    // The builder reads the member and not the argument, which after the swap holds the previous
    // list.
    showRows<RecentMatchPanel>(*recentParent, recentMatchPanel, opponents_.size(),
                               [this](RecentMatchPanel& row, size_t index) {
                                   const RecentMatchData& opponent = opponents_[index];
                                   row.SetData(opponent.username, opponent.gameStatus);
                                   row.oppoID = opponent._id;
                               });
}

void FindFriendsPanel::ShowSearch() {
    showTab(false);
    SearchBox->text.clear();
    // The parent is switched rather than the text, so that whatever surrounds the note comes and
    // goes with it.
    searchNote->object().parent()->setActive(true);
    searchNote->setKey("Match/Search hint");
}

void FindFriendsPanel::Search() {
    // The rows of the last search stay until the new list arrives, since showPlayers is what
    // clears them.
    api().GetSearchList(SearchBox->text, {this, &FindFriendsPanel::SearchSuccess},
                        {this, &FindFriendsPanel::SearchFailed});
}

void FindFriendsPanel::SearchSuccess(const std::string& reply) {
    Trevanto::openReplyAside<std::vector<SearchData>>(reply,
                                                      {this, &FindFriendsPanel::showPlayers});
}

void FindFriendsPanel::showPlayers(std::optional<std::vector<SearchData>>& players,
                                   const std::string& reply) {
    if (!players)
        return SearchFailed(reply);
    // The player is removed before the list is tested for emptiness. A search that finds only the
    // player thus leaves 0 entries and shows the note.
    std::erase_if(*players, [](const SearchData& player) { return player._id == Modules::userID; });
    searchNote->object().parent()->setActive(players->empty());
    // Set even when there are rows, as the note is hidden then.
    searchNote->setKey("Match/Nobody found");
    clearRows(*searchParent);
    std::swap(players_, *players); // The old go with the reply, aside.
    // Inside this class the member SearchPanel hides the row class of the same name, hence the
    // leading colons.
    showRows<::SearchPanel>(*searchParent, searchPanel, players_.size(),
                            [this](::SearchPanel& row, size_t index) {
                                row.SetData(players_[index].username);
                                row.oppoID = players_[index]._id;
                            });
}

void FindFriendsPanel::EventFailed(const std::string& reply) {
    // Failure hides the spinner but leaves the no-record note off, as nothing is known about the
    // list.
    listSpinner->setActive(false);
    Trevanto::showFailure(reply);
}

void FindFriendsPanel::SearchFailed(const std::string& reply) {
    // A search shows no spinner, so there is none to hide.
    Trevanto::showFailure(reply);
}

void FindFriendsPanel::PlayNow(std::string opponentId) {
    using namespace Modules;
    if (!SocketController::isConnectedOrSaysWhy())
        return;
    SelectGameMode::gameMode = GameMode::Private;
    mp_OppoId = std::move(opponentId);
    // The id is read from mp_OppoId because opponentId has been moved from. No room code is
    // passed, whereas an accepted invitation sends the one it came with.
    requestSeat(SocketEmits::privateChallenge,
                ChallengeRequest{userID, amountOf(mp_NoofPlayer), amountOf(mp_Roomfee),
                                 amountOf(mp_Winamount), std::nullopt, mp_OppoId});
}

void FindFriendsPanel::ClosePanel() {
    Modules::isMultiPlayer = false;
    ClosePopup();
}
