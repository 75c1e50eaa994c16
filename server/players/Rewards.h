#pragma once

#include "engine/core/RandomSource.h"
#include "server/core/Json.h"
#include "server/players/Goods.h"

/// The catalogues write a reward as amounts by type name: {"coin": 500, "key": 2}.

namespace server {

Goods goodsOf(const Json& reward);

/// One {typeMember, "quantity", "_id"} object for each type of the reward, in its order.
Json rewardList(const Json& reward, const char* typeMember);

const Json& pickFrom(const Json& choices, engine::RandomSource draws);

} // namespace server
