/*
 * Makes the server misbehave in one way per test run and checks that the client survives it. The
 * first test sends each operation directly with the fault on its path, and expects one callback,
 * popups that close, no errors, and an untouched wallet. The second plays the game at random while
 * a changing third of the known paths is broken, learning those paths from the request log as it
 * goes. Both sign in before a fault is set, and end by asking the game to find its way home.
 */
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/APIEndPoints.h"
#include "game/GlobalScript/GameData.h"
#include "server/Server.h"
#include "tests/game/GameTest.h"

#include <set>

using namespace Trevanto;
using engine::Json;
using server::Fault;

namespace {

namespace Path = APIEndPoints;
using Send = std::function<void(const OnReply&, const OnReply&)>;

/// Each operation of the client, with a minimal request, and the path that it asks.
struct Operation {
    std::string_view path;
    // Takes the success callback first and the failure callback second, the order in which the
    // client's methods take them.
    Send send;
};

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. Its order is the order of sending. A path may occur twice, as auto-login does, because
// two different client functions ask it.
const std::vector<Operation>& operations() {
    // The account's own two come last, as either may end the session.
    static const std::vector<Operation> table = {
        {Path::Login, [](const auto& ok, const auto& no) { api().Login({}, ok, no); }},
        {Path::AutoLogin, [](const auto& ok, const auto& no) { api().AutoLogin({}, ok, no); }},
        {Path::AutoLogin,
         [](const auto& ok, const auto& no) {
             // refreshWallet hands its success callback something other than a reply text, so this
             // adapter calls ok with an empty one. It copies ok, because the reply arrives after
             // the caller's temporary callbacks are gone.
             refreshWallet({&api(), [ok](const auto&) { ok(""); }}, no);
         }},
        {Path::EditProfile,
         [](const auto& ok, const auto& no) { api().EditProfile({}, "PNG", ok, no); }},
        {Path::FetchProfile, [](const auto& ok, const auto& no) { api().FetchProfile(ok, no); }},
        {Path::ReferralEarn,
         [](const auto& ok, const auto& no) { api().ReferralEarn({"CODE"}, ok, no); }},
        {Path::VerifyEmail,
         [](const auto& ok, const auto& no) { api().VerifyEmail({"1"}, ok, no); }},
        {Path::Register, [](const auto& ok, const auto& no) { api().GoggleRegister({}, ok, no); }},
        {Path::TransactionHistory,
         [](const auto& ok, const auto& no) { api().History({}, ok, no); }},
        {Path::GetUpdateInformatin,
         [](const auto& ok, const auto& no) { api().UpdateInformationAboutUpdate({"1"}, ok, no); }},
        {Path::GetAvailableAchievements,
         [](const auto& ok, const auto& no) { api().GetUnclaimedChallengesCount(ok, no); }},
        {Path::SocialMediaPlateform,
         [](const auto& ok, const auto& no) { api().FollowSocialMedia("{}", ok, no); }},
        {Path::GameComplete,
         [](const auto& ok, const auto& no) { api().GamplayComplete({}, ok, no); }},
        {Path::GameHistory, [](const auto& ok, const auto& no) { api().GameHistory(ok, no); }},
        {Path::GetEnvironmentList,
         [](const auto& ok, const auto& no) { api().GetEnvironment({}, ok, no); }},
        {Path::SaveEnvironmentUnlockData,
         [](const auto& ok, const auto& no) { api().SaveEnvironmentUnlockData({}, ok, no); }},
        {Path::GetRecentMatch,
         [](const auto& ok, const auto& no) { api().GetRecentMatch(ok, no); }},
        {Path::GetTableList, [](const auto& ok, const auto& no) { api().GetTableList(ok, no); }},
        {Path::GetSearchList,
         [](const auto& ok, const auto& no) { api().GetSearchList("a", ok, no); }},
        {Path::GetAssetBundleLink,
         [](const auto& ok, const auto& no) { api().UpdateAssetBundleLink({}, ok, no); }},
        {Path::LeaderboardFetch,
         [](const auto& ok, const auto& no) { api().GetLeaderboardData({}, ok, no); }},
        {Path::EventLeaderboard,
         [](const auto& ok, const auto& no) { api().EventLeaderboard({}, ok, no); }},
        {Path::GetEnvironmentListInLeaderBoard,
         [](const auto& ok, const auto& no) { api().CallLeaderBoardEventListAPI({}, ok, no); }},
        {Path::EventList, [](const auto& ok, const auto& no) { api().EventList({}, ok, no); }},
        {Path::EventUnlock, [](const auto& ok, const auto& no) { api().EventUnlock({}, ok, no); }},
        {Path::EventContinueScore,
         [](const auto& ok, const auto& no) { api().EventContinueScore({}, ok, no); }},
        {Path::SaveEventPauseScore,
         [](const auto& ok, const auto& no) { api().StoreEventPauseSocre({}, ok, no); }},
        {Path::GetEventScore, [](const auto& ok, const auto& no) { api().GetEventResult(ok, no); }},
        {Path::EventClaimPrize,
         [](const auto& ok, const auto& no) { api().EventClaimPrize({}, ok, no); }},
        {Path::GetRewards, [](const auto& ok, const auto& no) { api().GetRewards(ok, no); }},
        {Path::ClaimSpinReward,
         [](const auto& ok, const auto& no) { api().ClaimSpinReward({}, ok, no); }},
        {Path::GetSpinData, [](const auto& ok, const auto& no) { api().GetSpinData(ok, no); }},
        {Path::GetScratchRewardList,
         [](const auto& ok, const auto& no) { api().GetScratchCardList(ok, no); }},
        {Path::ClaimScratchReward,
         [](const auto& ok, const auto& no) { api().ClaimScratchReward({}, ok, no); }},
        {Path::ShopItemFetch,
         [](const auto& ok, const auto& no) { api().Fetch_Store_Data(ok, no); }},
        {Path::Advertisement,
         [](const auto& ok, const auto& no) { api().GetAdvertisement({}, ok, no); }},
        {Path::WatchAd, [](const auto& ok, const auto& no) { api().AdWatched({}, ok, no); }},
        {Path::GetRewardAfterAds,
         [](const auto& ok, const auto& no) { api().ClaimAdRewards({}, ok, no); }},
        {Path::GetRewardFromINApp,
         [](const auto& ok, const auto& no) { api().GetRewardInapp({}, ok, no); }},
        {Path::GetRewardFromShop,
         [](const auto& ok, const auto& no) { api().ClaimShopItem({}, ok, no); }},
        {Path::DailyrewardList,
         [](const auto& ok, const auto& no) { api().GetDailyRewardData(ok, no); }},
        {Path::GetDailyReward,
         [](const auto& ok, const auto& no) { api().GetDailyRewardSuccesfully({}, ok, no); }},
        {Path::GetGiftCardList,
         [](const auto& ok, const auto& no) { api().GiftCardList({}, ok, no); }},
        {Path::ClaimGiftcard,
         [](const auto& ok, const auto& no) { api().ClaimGiftCardAPi({}, ok, no); }},
        {Path::GetClaimGiftCard,
         [](const auto& ok, const auto& no) { api().StoreGiftCardList(ok, no); }},
        {Path::GetWinnerWallData,
         [](const auto& ok, const auto& no) { api().FetchWinnerWallData({}, ok, no); }},
        {Path::WhatsNew, [](const auto& ok, const auto& no) { api().WhatsNewApi(ok, no); }},
        {Path::NotificationList,
         [](const auto& ok, const auto& no) { api().NotificationList(ok, no); }},
        {Path::NotificationRead,
         [](const auto& ok, const auto& no) { api().NotificationRead({}, ok, no); }},
        {Path::NotificationAllRead,
         [](const auto& ok, const auto& no) { api().Mark_All_Notification(ok, no); }},
        {Path::GetAchievementList,
         [](const auto& ok, const auto& no) { api().FetchAchievementData("{}", ok, no); }},
        {Path::ClaimAchievement,
         [](const auto& ok, const auto& no) { api().ClaimAchievementButton("{}", ok, no); }},
        {Path::GetMissionsList,
         [](const auto& ok, const auto& no) { api().FetchMissionData("{}", ok, no); }},
        {Path::ClaimMissions,
         [](const auto& ok, const auto& no) { api().ClaimMisssionsButton("{}", ok, no); }},
        {Path::DeleteAccount, [](const auto& ok, const auto& no) { api().DeleteAccount(ok, no); }},
        {Path::LogOut, [](const auto& ok, const auto& no) { api().LogOut({}, ok, no); }},
    };
    return table;
}

struct HostileServer : GameTest, testing::WithParamInterface<Fault> {
    // Adds the paths asked since the log was last read. The set only grows, so a path seen once
    // stays a candidate for faults in later rounds.
    void notePaths() {
        const Json answer = play("requests");
        for (const Json& request : answer["requests"].items())
            paths.insert(request["path"].asText());
    }

    /// Sends the request with the fault on its path, and returns which callbacks ran.
    std::string sendBadly(const Operation& operation) {
        // Both callbacks append here, so the text tells how often they ran as well as which: a
        // reply that is reported twice gives okok or okfailed, and none gives an empty text. They
        // hold it by reference, so the wait below has to outlast the reply.
        std::string calls;
        driver().server().setFault(operation.path, GetParam());
        // The api object owns the callbacks, not a page, so a change of scene on the way does not
        // drop them.
        operation.send({&api(), [&](const auto&) { calls += "ok"; }},
                       {&api(), [&](const auto&) { calls += "failed"; }});
        play("wait 0.5");
        // Lifted before the caller goes on, so that closing popups and the next operation meet a
        // server that behaves.
        driver().server().setFault(operation.path, Fault::None);
        return calls;
    }

    /// Whether every popup left open closes with its button.
    bool closePopups() {
        // One tap closes one popup, so up to three may be stacked. A popup that OK does not close
        // uses up the tries and makes the result false.
        for (int tries = 0; tries < 3 && !state()["popups"].items().empty(); ++tries)
            play("tap OK; wait 0.5");
        return state()["popups"].items().empty();
    }

    // Sorted and without duplicates, which gives each path a position that the rounds below can
    // count by.
    std::set<std::string> paths;
};

// A reply may lose members that its request does not need: a refresh that still reads as whole
// then stores the rotated token.
TEST_P(HostileServer, EachOperationAnswersOnceAndChangesNothing) {
    play("signin");
    // Taken once and compared after each operation, so a change made by an early one keeps showing
    // in those that follow.
    const std::string wallet = state()["wallet"].dump();
    std::string token = GameData::Token();
    for (const Operation& operation : operations()) {
        const std::string calls = sendBadly(operation);
        EXPECT_THAT(calls, testing::AnyOf("ok", "failed")) << operation.path;
        EXPECT_TRUE(closePopups()) << operation.path << state().dump();
        EXPECT_EQ(state()["errors"].dump(), "0") << operation.path;
        EXPECT_EQ(state()["wallet"].dump(), wallet) << operation.path;
        // After a failure the session must go on with the token that it had. After an ok the token
        // may have been rotated, so the next operation is compared with the one read below.
        if (calls != "ok")
            EXPECT_EQ(GameData::Token(), token) << operation.path;
        token = GameData::Token();
    }
    play("wanderhome");
}

// A third of the endpoints misbehave at a time, so that the others still lead to them.
TEST_P(HostileServer, BreaksNothingAndBlocksNoPage) {
    // Three turns of three rounds. While the set stays the same, each path is broken in one round
    // of every three; a newly found path shifts the positions of those sorted after it.
    constexpr int kRounds = 9;
    play("signin");
    for (int round = 0; round < kRounds; ++round) {
        notePaths();
        // Counting starts at the round number, and a path is broken when its count divides by 3.
        // Round 0 breaks positions 0, 3 and 6, round 1 breaks 2, 5 and 8, and round 2 breaks 1, 4
        // and 7. The others are set to None, which also lifts the fault of the round before.
        for (int index = round; const std::string& path : paths)
            driver().server().setFault(path, index++ % 3 == 0 ? GetParam() : Fault::None);
        play(fmt::format("monkey 120 {}", round));
    }
    // Paths first asked in the last round are not in the set, but they never had a fault either.
    for (const std::string& path : paths)
        driver().server().setFault(path, Fault::None);
    play("wanderhome");
}

// Seven faults for two tests make fourteen runs, each named after its fault. CutShort stays out:
// the server does the work before it drops that answer, so the wallet could change, which the
// first test forbids.
INSTANTIATE_TEST_SUITE_P(Faults, HostileServer,
                         testing::Values(Fault::Refuse, Fault::ServerError, Fault::HangUp,
                                         Fault::Empty, Fault::BadCipher, Fault::WrongTypes,
                                         Fault::MissingMembers),
                         [](const auto& info) { return std::string(engine::nameOf(info.param)); });

} // namespace
