/*
 * Declares the friend search popup and the two records its lists consist of. A reply is parsed
 * into records, the records are kept in the private vectors, and rows are built from those.
 */
#pragma once

#include "game/Scripts/MultiPlayer/Entry/MatchRequestPopup.h"

// The _id is what a challenge is addressed to, and gameStatus decides between the won and the lost
// look of the row.
struct RecentMatchData {
    std::string _id, username, gameStatus;
};
RECORD(RecentMatchData, _id, username, gameStatus)

struct SearchData {
    std::string _id, username;
};
RECORD(SearchData, _id, username)

/// Finds a player to challenge, among recent opponents or by name, for the stake in Modules.
class FindFriendsPanel final : public MatchRequestPopup {
public:
    // Set in onCreate. The rows and EntryTable use it unchecked, so the panel must exist before
    // they act.
    static inline Ref<FindFriendsPanel> instance;

    std::vector<Ref<Button>> btnList; ///< These click when pressed.
    Ref<Toggle> recentTab;
    // The two tabs' contents, of which showTab keeps exactly one active. The row templates below
    // differ from them in name.
    Ref<Object> RecentPanel, SearchPanel;
    Ref<Object> recentMatchPanel, searchPanel; ///< The templates of the rows.
    Ref<Object> recentParent, searchParent;
    Ref<Object> norecordTxt, listSpinner;
    Ref<Text> searchNote;
    Ref<TextInput> SearchBox;

    void onCreate() override;
    void onStart() override;

    void ShowRecent();
    void ShowSearch();
    void Search();
    void PlayNow(std::string opponentId);
    void ClosePanel();

private:
    void showTab(bool isRecent);
    void EventSuccess(const std::string& reply);
    // The list is taken by non-const reference because it is swapped with the member.
    void showOpponents(std::optional<std::vector<RecentMatchData>>& opponents,
                       const std::string& reply);
    void EventFailed(const std::string& reply);
    void SearchSuccess(const std::string& reply);
    void showPlayers(std::optional<std::vector<SearchData>>& players, const std::string& reply);
    void SearchFailed(const std::string& reply);

    std::vector<RecentMatchData> opponents_;
    std::vector<SearchData> players_;
};
