/*
 * Shows an entrant, the player's own standing or an empty place in the same set of widgets.
 */
#include "game/Scripts/Event/Contests/EventLeadUserData.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/UISystem/Utilities/RemotePicture.h"

COMPONENT(EventLeadUserData, Component) {
    REQUIRED(profilePic, placeholder, username, score, defaultprofilepicSprite);
    FIELDS(rank, ownNameKey);
}

void EventLeadUserData::show(const Leaderboard& entry) {
    showPicture(entry.profilepic);
    score->setText(Modules::FormatString(entry.score));
    if (entry.isPlayer())
        username->setKey(ownNameKey);
    else
        username->setText(entry.username);
}

// Writes to rank, which is not among the required references, so this overload is for a row that
// has one.
void EventLeadUserData::show(const UsersEventData& standing) {
    showPicture(standing.profilepic);
    username->setKey(ownNameKey);
    score->format("{}", standing.score);
    rank->format("{}", standing.rank);
}

void EventLeadUserData::showNobody() {
    showPicture("");
    username->setText("--");
    score->setText("0");
}

void EventLeadUserData::showPicture(const std::string& address) {
    // Takes away the picture of whoever was shown here before, also when the address is empty.
    profilePic->sprite = defaultprofilepicSprite;
    showPictureAt(address, profilePic, placeholder);
}

void showPlaces(const std::vector<Ref<EventLeadUserData>>& places,
                const std::vector<Leaderboard>& entries) {
    // With 3 places and 2 entries, the third place shows nobody; an empty list blanks them all.
    for (size_t i = 0; i < places.size(); ++i) {
        if (i < entries.size())
            places[i]->show(entries[i]);
        else
            places[i]->showNobody();
    }
}
