/// The shop's sections, the purchases with coins, and the list of transactions.

#include "server/areas/Challenges.h"
#include "server/areas/Cooldown.h"
#include "server/http/Router.h"
#include "server/players/Rewards.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kTransactionsListed = 100;

const Json& offers(Call& call) {
    return call.services.catalogue["shop"].at("offers");
}

Json offerOf(const Call& call, const Json& offer) {
    const Cooldown cooldown(call, offer);
    // An offer without a price shows a cost of 0, the same default that claimOffer charges. Keep
    // the two alike, or players pay something other than what they saw.
    return stamped({{"_id", offer.at("id")},
                    {"items", rewardList(cooldown.reward(), "item_type")},
                    {"category", offer.at("section")},
                    {"item_image", ""},
                    {"cost_type", offer.at("paid")},
                    {"cost", offer.value("price", 0)},
                    {"is_active", true},
                    {"is_mystery", offer.at("section") == "hot_deals"},
                    {"available_at", cooldown.endText()}},
                   call.now);
}

/// The catalogue lists a section's offers together.
Json sections(Call& call) {
    Json list = Json::array();
    for (const Json& offer : offers(call)) {
        // Only the last section is compared, so the order of the catalogue matters: offers of
        // sections A, A, B make two sections, but A, B, A would make three, with A listed twice.
        // The test for an empty list comes first because an empty array has no last element.
        if (list.empty() || list.back()["category"] != offer.at("section"))
            list.push_back({{"items", Json::array()}, {"category", offer.at("section")}});
        list.back()["items"].push_back(offerOf(call, offer));
    }
    return list;
}

Json claimOffer(Call& call) {
    const Json& offer = entryWithId(offers(call), call.text("shop_id"));
    const Cooldown cooldown(call, offer);
    const Goods goods = goodsOf(cooldown.reward());
    // The wait begins before the coins are taken. If the wallet refuses the price, the refusal
    // undoes the wait too, and the offer stays open.
    cooldown.begin();
    call.services.wallets.spend(call.account, offer.value("price", 0), "shop", goods);
    // Reached once the wait and the payment have gone through, so a refused claim does not count
    // as an ad watched.
    if (offer.at("paid") == "advertise")
        countAdWatched(call);
    return Json::object();
}

/// A line of the ledger. Its amount is negative when coins were spent.
Json transactionOf(const Json& line) {
    const std::string id = fmt::format("TX-{:06}", numberOf(line, "id"));
    return stamped({{"_id", id},
                    {"txn_id", id},
                    {"user_id", line["account"]},
                    {"amount", line["coins"]},
                    {"type", line["reason"]},
                    {"payment_method", "coins"},
                    {"payment_status", "success"},
                    {"payment_response_logs", Json::array()},
                    {"remarks", "coins"},
                    {"currency", "coins"},
                    {"quantity", 1},
                    {"total_coins", line["coins"]},
                    {"total_keys", line["keys"]},
                    {"total_shields", line["shields"]},
                    {"payment_time", toIsoText(fromStored(line["time"]))}},
                   fromStored(line["time"]));
}

/// Whose they are is the token's to say: the id in the request is not read.
Json transactions(Call& call) {
    Json list = Json::array();
    // Lines that moved only keys, shields or blasters are left out, since the amount shown is in
    // coins. The newest come first.
    for (const Json& line : call.services.db.run(
             "SELECT * FROM ledger WHERE account = ? AND coins != 0 ORDER BY id DESC LIMIT ?",
             call.account, kTransactionsListed))
        list.push_back(transactionOf(line));
    return list;
}

Goods goodsAskedFor(const Call& call) {
    // An item arrives as a name and a quantity, which become goods with a single entry. Other
    // requests send four amounts, and these must stay in the order of the members of Goods: coins,
    // keys, shields, blasters.
    if (call.text("type") == "item")
        return goodsOf({{call.text("powerup"), call.number("quantity")}});
    return {call.number("quantity_coins"), call.number("quantity_key"),
            call.number("quantity_shild"), call.number("quantity_blaster")};
}

/// The game names both goods and price; they must be a pair of the price list.
Json purchase(Call& call) {
    const Goods goods = goodsAskedFor(call);
    const std::int64_t price = call.number("amount");
    // Both sides are turned into Goods before they are compared, so the two ways of asking meet
    // the same price list. If a row sells 3 keys for 300 coins, then 4 keys for 300 or 3 keys for
    // 200 match nothing.
    const auto matches = [&](const Json& row) {
        return goodsOf(row.at("goods")) == goods && row.at("price") == price;
    };
    // A request marked as an in-app purchase is refused even when its goods and price are on the
    // list. Negative or invented amounts need no test of their own, as they would have to equal a
    // row.
    require(call.text("is_in_app") != "true" &&
                std::ranges::any_of(call.services.catalogue["shop"].at("priceList"), matches),
            "This is not for sale at that price.");
    call.services.wallets.spend(call.account, price, "purchase", goods);
    return transactionOf(call.services.db.row("SELECT * FROM ledger ORDER BY id DESC LIMIT 1"));
}

// Despite its path, "/user/purchase/in-app" sells nothing: it answers with the list of
// transactions. Purchases at the price list go through "/transaction/purchase-item", and the
// catalogue's offers through "/transaction/purchase-shop-item".
const Area area([](Router& router) {
    router.api("GET", "/shop/shop-item-list", sections);
    router.api("POST", "/transaction/purchase-shop-item", claimOffer);
    router.api("POST", "/transaction/purchase-item", purchase);
    router.api("POST", "/user/purchase/in-app", transactions);
});

} // namespace
} // namespace server
