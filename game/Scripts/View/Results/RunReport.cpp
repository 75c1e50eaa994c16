/*
 * Hands the record of the current run to PendingRuns for posting, and refreshes the wallet once
 * the server has taken it. Prizes credited on the device since the last finished run was reported
 * are remembered, and added again to the totals that a refresh brings. The id of the last posted
 * run is remembered too, so that keepRun does not store that run again.
 */
#include "game/Scripts/View/Results/RunReport.h"

#include "engine/storage/Storage.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/StartUp/PendingRuns.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunRecord.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

using engine::preferences;
using namespace Trevanto;

namespace RunReport {
namespace {

constexpr std::string_view kHasPlayedKey = "IsPlayFirstTime";

/// What has been credited since the last run was reported, by total.
struct LocalPrizes {
    // Keyed by the address of the total, so credits to the same total add up: 50 and then 20 leave
    // one entry of 70. The totals must outlive the entries.
    std::map<std::int64_t*, std::int64_t> amounts;
};

/// The run whose record has gone to the server, which a later keep must not bring back.
struct PostedRun {
    std::string id;
};

void refreshKeepingPrizes() {
    const auto addPrizes = [](const AutoLoginMainData&) {
        // The amounts are read when the wallet arrives, not when it is asked for, so a prize
        // credited in between counts too.
        for (const auto& [total, amount] : service<LocalPrizes>().amounts)
            *total += amount;
    };
    refreshWallet({&api(), addPrizes}, api().logOnly("The wallet did not arrive after the run"));
}

void post(const GameComplete& record, const std::function<void(Verdict)>& then) {
    PendingRuns::post(record, then);
    Log::info("<size=16><color=green> Game Play Time :  </color></size>{}", record.play_time);
}

void postCurrentRun(bool thenRefresh) {
    const GameComplete record = currentRunRecord();
    // Set before the post, so that a keepRun from here on already finds the run reported.
    service<PostedRun>().id = record.recordId;
    Modules::LastEnvironment = EnvironmentManager::current();
    post(record, [=](Verdict verdict) {
        if (verdict == Verdict::Taken && thenRefresh)
            refreshKeepingPrizes();
    });
    AppflyerAnalyticsManager::SendGameOver(record.environment);
}

} // namespace

void keepRun() {
    if (Modules::isMultiPlayer) // A match is settled by the match service.
        return;
    const GameComplete record = currentRunRecord();
    if (record.recordId != service<PostedRun>().id)
        PendingRuns::keep(record);
}

void postAtQuit() {
    postCurrentRun(false);
}

void postFinishedRun() {
    // Cleared before the post, so that only prizes credited after this report are added to what
    // its refresh brings.
    service<LocalPrizes>().amounts.clear();
    postCurrentRun(true);
    preferences().setString(kHasPlayedKey, "true");
    preferences().commit();
}

void postDoubling(const GameComplete& record) {
    // The prizes are not cleared here: those credited since the run's own report must survive this
    // refresh as well.
    post(record, [](Verdict verdict) {
        if (verdict == Verdict::Taken)
            refreshKeepingPrizes();
    });
}

// A total of 100 with a prize of 20 shows 120 at once. If a refresh then brings 150, addPrizes
// makes it 170.
void creditLocally(std::int64_t& total, std::int64_t amount) {
    total += amount;
    service<LocalPrizes>().amounts[&total] += amount;
}

} // namespace RunReport
