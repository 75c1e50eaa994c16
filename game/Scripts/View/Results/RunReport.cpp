#include "game/Scripts/View/Results/RunReport.h"

#include "engine/core/JsonRecord.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/StartUp/PendingContestResult.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Generals/Contest.h"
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
    std::map<std::int64_t*, std::int64_t> amounts;
};

void refreshKeepingPrizes() {
    const auto addPrizes = [](const AutoLoginMainData&) {
        for (const auto& [total, amount] : service<LocalPrizes>().amounts)
            *total += amount;
    };
    refreshWallet({&api(), addPrizes}, api().logOnly("The wallet did not arrive after the run"));
}

void post(const GameComplete& record, const std::function<void(Verdict)>& then) {
    const OnReply onAnswer{&api(), [then](const std::string& reply) { then(verdictOf(reply)); }};
    const OnReply onFailure{&api(), [then](const std::string&) { then(Verdict::Unknown); }};
    api().GamplayComplete(record, onAnswer, onFailure);
    Log::info("<size=16><color=green> Game Play Time :  </color></size>{}", record.play_time);
}

void postCurrentRun(bool thenRefresh) {
    const GameComplete record = currentRunRecord();
    const bool isContest = Modules::isContestRun();
    Modules::LastEnvironment = EnvironmentManager::current();
    if (isContest) // This record replaces the one stored when the focus was lost.
        storePendingContestResult("");
    // A refused record would be refused again at every start.
    post(record, [=](Verdict verdict) {
        if (verdict == Verdict::Taken && thenRefresh)
            refreshKeepingPrizes();
        if (verdict == Verdict::Unknown && isContest)
            storePendingContestResult(engine::toJsonText(record));
    });
    AppflyerAnalyticsManager::SendGameOver(record.environment);
}

} // namespace

void postAtQuit() {
    postCurrentRun(false);
}

void postFinishedRun() {
    service<LocalPrizes>().amounts.clear();
    postCurrentRun(true);
    preferences().setString(kHasPlayedKey, "true");
    preferences().commit();
}

void postDoubling(const GameComplete& record) {
    post(record, [](Verdict verdict) {
        if (verdict == Verdict::Taken)
            refreshKeepingPrizes();
    });
}

void creditLocally(std::int64_t& total, std::int64_t amount) {
    total += amount;
    service<LocalPrizes>().amounts[&total] += amount;
}

} // namespace RunReport
