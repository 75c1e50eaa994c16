/*
 * Lists the catalogue's scratch cards with their rewards and waiting times, and pays a card out
 * when the player claims it. Listing, claiming and unlocking each build a Cooldown from the call
 * and the card's bundle, and ask it about the wait, the reward or the lock. A bundle that is not
 * free goes round in a cycle: unlockScratchCard opens it once its wait is over, then claim pays
 * it, starts the next wait and locks it again. The lock is kept in `services.claims` by account
 * and bundle id.
 */
#include "server/areas/ScratchCards.h"

#include "server/areas/Cooldown.h"
#include "server/http/Router.h"
#include "server/players/Rewards.h"

namespace server {
namespace {

const Json& bundles(Call& call) {
    return call.services.catalogue["rewards"].at("scratchCards");
}

// A free bundle skips the lock but not the wait; bundleOf tests that separately.
bool isUnlocked(const Cooldown& cooldown, const Json& bundle) {
    return bundle.value("free", false) || cooldown.isUnlocked();
}

Json documentsOf(const Call& call, const Json& bundle, const Cooldown& cooldown) {
    Json documents = rewardList(cooldown.reward(), "reward_type");
    // The reward list supplies the type and amount of each entry, and the update adds the members
    // that are the same for the whole bundle.
    for (Json& document : documents)
        document.update(stamped({{"reward_ctg", "SCRATCH"},
                                 {"scratch_bundle_id", bundle.at("id")},
                                 {"is_active", true},
                                 {"claim_time", toIsoText(call.now)},
                                 {"claimed", false}},
                                call.now));
    return documents;
}

Json bundleOf(const Call& call, const Json& bundle) {
    const Cooldown cooldown(call, bundle);
    const Json documents = documentsOf(call, bundle, cooldown);
    const Json header = {{"_id", bundle.at("id")},
                         {"scratch_bundle_name", bundle.at("name")},
                         {"is_deleted", false},
                         {"is_ads_free", bundle.value("free", false)}};
    return {{"_id", bundle.at("id")},
            {"count", documents.size()},
            {"documents", documents},
            {"scratchbundles", stamped(header, call.now)},
            {"scratch_bundle_name", bundle.at("name")},
            {"is_available", cooldown.isOver() && isUnlocked(cooldown, bundle)},
            {"available_from", cooldown.endText()}};
}

Json list(Call& call) {
    Json list = Json::array();
    for (const Json& bundle : bundles(call))
        list.push_back(bundleOf(call, bundle));
    return list;
}

Json claim(Call& call) {
    const Json& bundle = entryWithId(bundles(call), call.text("scratch_bundle_id"));
    const Cooldown cooldown(call, bundle);
    call.pay(cooldown.reward(), "scratch card");
    cooldown.begin();
    // This comes after the payment and the new wait, and relies on a refusal undoing everything
    // the request has written. A change that saves those steps on their own would have to move the
    // test up.
    require(isUnlocked(cooldown, bundle), "Watch an ad to unlock this card.");
    // One ad is good for one claim: the next one needs a new unlock.
    call.services.claims.setUnlocked(call.account, textOf(bundle, "id"), false);
    return Json::object();
}

const Area area([](Router& router) {
    router.api("GET", "/reward/scratch-reward-list", list);
    router.api("POST", "/reward/claim-scratchReward", claim);
});

} // namespace

void unlockScratchCard(Call& call, const std::string& bundleId) {
    const Json& bundle = entryWithId(bundles(call), bundleId);
    require(Cooldown(call, bundle).isOver(), "This card is not ready yet.");
    call.services.claims.setUnlocked(call.account, textOf(bundle, "id"), true);
}

} // namespace server
