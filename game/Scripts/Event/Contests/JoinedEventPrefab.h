#pragma once

#include "game/Scripts/Event/Contests/EventCard.h"

class EventLeadUserData;

/// The card of a running contest in which the player has a score, to continue or to beat.
class JoinedEventPrefab final : public EventCard {
public:
    std::vector<Ref<EventLeadUserData>> topRows;
    Ref<EventLeadUserData> ownRow; ///< Shown when the player is not in the top rows.
    Ref<Object> freshStartBtn;

    void showActive(const ActiveEventData& data);

    void OnAdBtnClicked();
    void OnFreshStart();
    void OnPlayBtnClicked();

private:
    void showStandings(const ActiveEventData& data);
    static void OnAdCompleted(const CommonEventData& contest, std::int64_t previousScore);

    std::int64_t previousScore = 0;
};
