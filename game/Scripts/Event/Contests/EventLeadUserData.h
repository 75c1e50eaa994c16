#pragma once

#include "game/Scripts/Event/Contests/ContestRecords.h"

/// One entrant of a contest: a row of a list, or a place on a podium.
class EventLeadUserData final : public Component {
public:
    Ref<Image> profilePic;
    Ref<Object> placeholder;
    Ref<Text> username, score;
    Ref<Text> rank; ///< A podium has none.
    Asset<Sprite> defaultprofilepicSprite;
    std::string ownNameKey = "Event_Screen/YOU"; ///< What stands in place of the player's name.

    void show(const Leaderboard& entry);
    /// The player's standing, with the score in full.
    void show(const UsersEventData& standing);
    void showNobody();

private:
    void showPicture(const std::string& address);
};

/// Fills the places in order. Spare places show nobody, and spare entries are left out.
void showPlaces(const std::vector<Ref<EventLeadUserData>>& places,
                const std::vector<Leaderboard>& entries);
