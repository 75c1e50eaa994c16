#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Shop/Reward.h"

/// One contest, which the server calls an event.
struct CommonEventData {
    std::string _id, title, description, environment;
    int assured_gift_coins = 0, assured_gift_keys = 0, assured_gift_shields = 0,
        assured_gift_blasters = 0;
    std::string mega_prize, mega_prize_image;
    DateTime utc_start_time, utc_end_time;

    /// What every entrant gets: coins, keys, shields and blasters, without the kinds that are 0.
    std::vector<Reward> assuredPrizes() const;
};
RECORD(CommonEventData, _id, title, description, environment, assured_gift_coins, assured_gift_keys,
       assured_gift_shields, assured_gift_blasters, mega_prize, mega_prize_image, utc_start_time,
       utc_end_time)

/// The player's own standing in a contest.
struct UsersEventData {
    double score = 0;
    int rank = 0; ///< 0 when the reply has no standing.
    std::string profilepic;
};
RECORD(UsersEventData, score, rank, profilepic)

/// One entrant. Lists have the best first, and a rank is the position in the list.
struct Leaderboard {
    std::string user_id, username, profilepic;
    double score = 0;

    bool isPlayer() const;
};
RECORD(Leaderboard, user_id, username, profilepic, score)

struct ActiveEventData : CommonEventData {
    bool user_joined = false;
    std::vector<Leaderboard> leaderboard;
    bool adsWatched = false;      ///< The one-time bonus has been taken.
    bool event_purchased = false; ///< Continuing a score needs no ad.
    UsersEventData users_event_data;
};
RECORD(ActiveEventData, _id, title, description, environment, assured_gift_coins, assured_gift_keys,
       assured_gift_shields, assured_gift_blasters, mega_prize, mega_prize_image, utc_start_time,
       utc_end_time, user_joined, leaderboard, adsWatched, event_purchased, users_event_data)

struct EventLeaderBoardData {
    std::vector<Leaderboard> leaderboard;
    UsersEventData users_rank;
};
RECORD(EventLeaderBoardData, leaderboard, users_rank)

/// A finished contest whose prize is waiting.
struct EventResult {
    CommonEventData eventdata;
    UsersEventData userdata;
    std::vector<Leaderboard> leaderboard;

    /// With no prize waiting, the server sends an empty record.
    bool isWhole() const { return !eventdata._id.empty(); }
};
RECORD(EventResult, eventdata, userdata, leaderboard)
