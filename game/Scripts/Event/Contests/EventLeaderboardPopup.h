#pragma once

#include "game/Scripts/Event/Contests/ContestRecords.h"

class EventLeadUserData;

/// One contest's podium and list: a dialog of the contest screen. It keeps the entries, which its
/// list shows in as many rows as fit in view.
class EventLeaderboardPopup final : public Component {
public:
    Ref<Text> leaderboardEventName;
    std::vector<Ref<EventLeadUserData>> places;
    Ref<Object> leaderboardContent;
    Ref<EventLeadUserData> leaderboardPrefab;
    Asset<Sprite> myuserBoxSprite;
    Ref<EventLeadUserData> myUserTab; ///< For a player who has a rank beyond the list.
    Ref<Object> waiting;
    Ref<Object> emptyNote; ///< For a contest that nobody has run yet.

    void open(const CommonEventData& contest);

private:
    void EventLeaderboardSuccess(const std::string& reply);
    void showBoard(std::optional<EventLeaderBoardData>& board, const std::string& reply);
    void onFailed(const std::string& reply);
    void fillRow(EventLeadUserData& row, size_t index) const;

    std::vector<Leaderboard> entries_;

    int opening_ = 0; ///< Tells a late reply for another contest from this one's.
};
