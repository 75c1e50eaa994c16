#pragma once

#include "game/Prelude.h"

struct LeaderBoardListData {
    std::string _id; ///< The listed player's.
    std::int64_t score = 0;
    int rank = 0;
    std::string username, profilePic;
};
RECORD(LeaderBoardListData, _id, score, rank, username, profilePic)

/// One row of a leaderboard, which may be filled again with another entry.
class LeaderboardDataContainer final : public Component {
public:
    Ref<Text> Rank_txt, UserName_txt, Score_txt;
    Ref<Image> Profile_Img;
    Ref<Object> placeholder, scoreGreenPanel;
    std::vector<Ref<Object>> rankList; ///< The medals, which stand in for the first ranks.
    bool showsMedals = true;           ///< Else every rank is written, the first ones too.
    Color ownColor;

    void onCreate() override;
    void SetData(const LeaderBoardListData& entry);

private:
    void showRank(int rank);
    void markAsOwn();

    // How another's row looks.
    Color plainColor_, nameColor_;
    float nameOutline_ = 0;
};
