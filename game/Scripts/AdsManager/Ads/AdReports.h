#pragma once

#include "game/GlobalScript/Account.h"

/// Tells the server of watched ads. A reward stays with the player even if its report fails.
namespace AdReports {

void sendWatchReport();
/// Unlocks the scratch-card bundle AdManager::adReward_id, and then reloads the reward screen
/// if the player is still there.
void sendScratchReport();
/// What a revive or the in-run offer gave.
void sendAdsReward(const Trevanto::AdsIn& reward);

/// Claims the ad-wall offer or wonder box AdManager::adReward_id and marks it as claimed on this
/// device. An accepted claim refreshes the wallet, even if the page has gone; `then` follows that.
/// `onAnswered` gets the reply to the claim itself, good or bad, and settles any other.
void claimAdsReward(const Trevanto::OnRefreshed& then = {},
                    const Trevanto::OnReply& onAnswered = {});

/// The device's marks of claimed offers, kept in the preferences under the offers' ids. An id that
/// is one of the game's own keys is never read, written or deleted.
bool isOfferClaimed(const std::string& id);
void setOfferClaimed(const std::string& id, bool isClaimed);

} // namespace AdReports
