/*
 * Turns a contest's four gift counts into a list of prizes and tells whether an entrant is the
 * player.
 */
#include "game/Scripts/Event/Contests/ContestRecords.h"

#include "game/Scripts/Generals/Player.h"

std::vector<Reward> CommonEventData::assuredPrizes() const {
    std::vector<Reward> prizes{{"coin", assured_gift_coins},
                               {"key", assured_gift_keys},
                               {"shield", assured_gift_shields},
                               {"blaster", assured_gift_blasters}};
    // 100 coins, 0 keys, 2 shields and 0 blasters leave coin and shield, in that order.
    std::erase_if(prizes, [](const Reward& prize) { return prize.quantity == 0; });
    return prizes;
}

bool Leaderboard::isPlayer() const {
    return user_id == Modules::userID;
}
