#pragma once

#include "game/Scripts/Event/Contests/ContestRecords.h"

class EventLeadUserData;

/// One contest's podium and list: a dialog of the contest screen. It owns its rows.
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
    void onFailed(const std::string& reply);
    void addRow(const Leaderboard& entry, size_t rank);

    int opening_ = 0; ///< Tells a late reply for another contest from this one's.
};
