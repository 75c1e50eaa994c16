/// What leads into a match: the tables, recent opponents, and the search for a player.

#include "engine/core/Strings.h"
#include "server/http/Router.h"

namespace server {
namespace {

constexpr int kListLength = 20;

Json tables(Call& call) {
    return call.services.catalogue["tables"];
}

/// Each opponent once, with the result of the last match against them.
Json recentOpponents(Call& call) {
    return call.services.db.run(
        "SELECT opponent AS _id, username, result AS gameStatus FROM match_results AS played"
        " JOIN accounts ON accounts.id = opponent WHERE played.id IN"
        " (SELECT max(id) FROM match_results WHERE account = ? GROUP BY opponent)"
        " ORDER BY played.id DESC LIMIT ?",
        call.account, kListLength);
}

/// Sample rivals are left out: they could never answer a challenge.
Json search(Call& call) {
    return call.services.db.run(
        "SELECT id AS _id, username FROM accounts WHERE id != ? AND instr(lower(username),"
        " lower(?)) ORDER BY username LIMIT ?",
        call.account, std::string(engine::trim(call.request.field("search"))), kListLength);
}

const Area area([](Router& router) {
    router.api("GET", "/game/get-tableList", tables);
    router.api("GET", "/game/get-opponentList", recentOpponents);
    router.api("GET", "/game/get-userList", search);
});

} // namespace
} // namespace server
