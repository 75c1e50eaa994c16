/*
 * Extends the plain player row with the result of the last match, as a localized word and its
 * colour.
 */
#include "game/Scripts/MultiPlayer/Entry/RecentMatchPanel.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

COMPONENT(RecentMatchPanel, SearchPanel) {
    REQUIRED(winlostText);
    FIELDS(winColor, lostColor);
}

void RecentMatchPanel::SetData(const std::string& name, const std::string& status) {
    SearchPanel::SetData(name);
    // Casing does not matter, and any status but "win", even an empty one, shows as lost.
    const bool hasWon = engine::toUpper(status) == "WIN";
    winlostText->setKey(hasWon ? "RecentMatch/WIN" : "RecentMatch/LOST");
    winlostText->color = hasWon ? winColor : lostColor;
}
