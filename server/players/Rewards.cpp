/*
 * Converts rewards, which are objects of type and quantity, into goods or lists, and draws one
 * entry from a set of choices.
 */
#include "server/players/Rewards.h"

namespace server {

Goods goodsOf(const Json& reward) {
    // A type that the reward does not name counts as 0.
    return {reward.value("coin", 0), reward.value("key", 0), reward.value("shield", 0),
            reward.value("blaster", 0)};
}

Json rewardList(const Json& reward, const char* typeMember) {
    Json list = Json::array();
    for (const auto& [type, quantity] : reward.items())
        list.push_back({{typeMember, type}, {"quantity", quantity}, {"_id", type}});
    return list;
}

// The result refers into `choices`, which must outlive it; an index outside the list throws.
const Json& pickFrom(const Json& choices, engine::RandomSource draws) {
    return choices.at(size_t(draws.range(0, int(choices.size()))));
}

} // namespace server
