/// The ad wall with its wonder box, and the reports of ads watched elsewhere.

#include "server/areas/Challenges.h"
#include "server/areas/ScratchCards.h"
#include "server/http/Router.h"
#include "server/players/Rewards.h"

namespace server {
namespace {

/// The game's progress bar is drawn for this many.
constexpr int kAdsForWonderBox = 10;

const Json& offers(Call& call) {
    return call.services.catalogue["ads"].at("wall");
}

bool isWonderBox(const Json& offer) {
    return offer.value("wonderBox", false);
}

// The stretch of "everyHours" hours that holds the present moment. Claims and progress are both
// measured from its start, so a new window opens the offer again without anything being reset.
Window windowOf(const Call& call, const Json& offer) {
    return Window::around(call.now, hours(numberOf(offer, "everyHours")));
}

/// The wall's ads within the wonder box's window. The account keeps their count and the time of
/// the last.
DateTime progressSince(Call& call) {
    // Needs a wall offer marked "wonderBox"; the first one sets the window for all progress.
    return windowOf(call, *std::ranges::find_if(offers(call), isWonderBox)).start();
}

std::int64_t progressOf(Call& call) {
    const Json progress = call.services.db.row(
        "SELECT wall_ads, wall_ads_time FROM accounts WHERE id = ?", call.account);
    // A count left from an earlier window reads as 0 but stays stored: with 7 ads from the last
    // window this gives 0, and the next ad writes 1.
    const bool isCurrent = fromStored(numberOf(progress, "wall_ads_time")) >= progressSince(call);
    return isCurrent ? numberOf(progress, "wall_ads") : 0;
}

void addProgress(Call& call) {
    // SQL reads the old row on the right-hand sides, so the test sees the time of the previous ad
    // although the same statement replaces it.
    call.services.db.run("UPDATE accounts SET wall_ads = iif(wall_ads_time >= ?2, wall_ads + 1, 1),"
                         " wall_ads_time = ?3 WHERE id = ?1",
                         call.account, toStored(progressSince(call)), toStored(call.now));
}

// "ads_watched_count" is the wonder box's progress on every row, not a count for the offer itself,
// while "reward_claimed" does belong to the offer and its own window.
Json offerOf(Call& call, const Json& offer) {
    const Goods goods = goodsOf(offer.at("reward"));
    const Window window = windowOf(call, offer);
    return stamped(
        {{"_id", offer.at("id")},
         {"title", offer.at("id")},
         {"title_code", offer.at("id")},
         {"target_url_link", ""},
         {"quantity_coins", goods.coins},
         {"quantity_key", goods.keys},
         {"quantity_shild", goods.shields},
         {"quantity_blaster", goods.blasters},
         {"group", offer.at("reward").size()},
         {"start_date", toIsoText(window.start())},
         {"end_date", toIsoText(window.end())},
         {"is_active", true},
         {"is_group_active", true},
         {"is_mystery", isWonderBox(offer)},
         {"ads_watched_count", progressOf(call)},
         {"reward_claimed", call.claimOf(textOf(offer, "id")).isClaimedSince(window.start())},
         {"totalCountOfReward", offer.at("reward").size()}},
        window.start());
}

Json wall(Call& call) {
    Json list = Json::array();
    for (const Json& offer : offers(call))
        list.push_back(offerOf(call, offer));
    return list;
}

void claimOffer(Call& call, const Json& offer) {
    claimOnly([&] { call.claimOnce(textOf(offer, "id"), windowOf(call, offer).start()); });
    call.pay(offer.at("reward"), "ad wall");
    // Opening the box is not itself counted as an ad, and it leaves the progress as it was; the
    // claim made above is what ties it to once a window.
    if (isWonderBox(offer)) {
        require(progressOf(call) >= kAdsForWonderBox, "Watch more ads to open the wonder box.");
        return;
    }
    addProgress(call);
    countAdWatched(call);
}

Json adWatched(Call& call) {
    // A wall offer does its own counting in claimOffer, so returning here keeps the ad from being
    // counted twice. Other ads are counted below, whether or not they unlock a scratch card.
    if (const std::string offerId = call.text("add_id"); !offerId.empty()) {
        claimOffer(call, entryWithId(offers(call), offerId));
        return Json::object();
    }
    if (call.text("scratch_reward") == "true")
        unlockScratchCard(call, call.text("scratch_bundle_id"));
    countAdWatched(call);
    return Json::object();
}

/// The game names the amounts, so only those that the catalogue lists for the place are paid.
Json inRunReward(Call& call) {
    const Goods asked{call.number("coins"), call.number("keys"), call.number("shield"),
                      call.number("blaster")};
    // An unknown place gives a null list, which has nothing to match, so it is refused like a
    // wrong amount.
    const Json allowed =
        call.services.catalogue["ads"].at("inRun").value(call.text("ads_in"), Json());
    // All the amounts must equal one listed reward: where 50 coins are listed, a request for 50
    // coins and 1 key is refused.
    require(std::ranges::any_of(allowed, [&](const Json& each) { return goodsOf(each) == asked; }),
            "There is no such reward.");
    call.services.wallets.add(call.account, asked, "ad in a run");
    countAdWatched(call);
    return Json::object();
}

const Area area([](Router& router) {
    router.api("GET", "/advertisement/fetch", wall);
    router.api("POST", "/advertisement/watch-advertisement", adWatched);
    router.api("POST", "/advertisement/ads-reward", inRunReward);
});

} // namespace
} // namespace server
