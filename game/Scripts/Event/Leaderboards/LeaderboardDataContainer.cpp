/*
 * Fills one leaderboard row, first undoing what an earlier entry may have left on it. onCreate
 * stores the row's original colours and outline, SetData puts them back at each call, and
 * markAsOwn then overrides them for the player's own entry. So onCreate has to run before the
 * first SetData.
 */
#include "game/Scripts/Event/Leaderboards/LeaderboardDataContainer.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Player.h"
#include "game/UISystem/Utilities/RemotePicture.h"

COMPONENT(LeaderboardDataContainer, Component) {
    REQUIRED(Rank_txt, UserName_txt, Score_txt, Profile_Img, placeholder, scoreGreenPanel,
             rankList);
    FIELDS(showsMedals, ownColor);
}

void LeaderboardDataContainer::onCreate() {
    plainColor_ = object().get<Image>()->color;
    nameColor_ = UserName_txt->color;
    nameOutline_ = UserName_txt->outline;
}

void LeaderboardDataContainer::SetData(const LeaderBoardListData& entry) {
    scoreGreenPanel->setActive(false);
    object().get<Image>()->color = plainColor_;
    UserName_txt->color = nameColor_;
    UserName_txt->outline = nameOutline_;
    showRank(entry.rank);
    UserName_txt->setText(entry.username);
    Score_txt->setText(Modules::FormatString(double(entry.score)));
    showPictureAt(entry.profilePic, Profile_Img, placeholder);
    // Comes last, because it replaces the name and the colours set above.
    if (entry._id == Modules::userID)
        markAsOwn();
}

// With three medals, rank 2 lights only rankList[1] and hides the number, while rank 4 lights none
// and shows it. With showsMedals off the limit is 0, so ranks from 1 up are written.
void LeaderboardDataContainer::showRank(int rank) {
    const int medals = showsMedals ? int(rankList.size()) : 0;
    for (int i = 0; i < medals; ++i)
        rankList[i]->setActive(rank == i + 1);
    Rank_txt->object().setActive(rank > medals);
    Rank_txt->format("{}", rank);
}

void LeaderboardDataContainer::markAsOwn() {
    constexpr float kNameOutline = 6; // White alone would drown in the green.
    UserName_txt->setKey("CommonWord/You");
    UserName_txt->color = {1, 1, 1, 1};
    UserName_txt->outline = kNameOutline;
    object().get<Image>()->color = ownColor;
    scoreGreenPanel->setActive(true);
}
