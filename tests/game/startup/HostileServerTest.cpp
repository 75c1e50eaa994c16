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
using Send = std::function<void(OnReply, OnReply)>;

/// Each operation of the client, with a minimal request, and the path that it asks.
struct Operation {
    std::string_view path;
    Send send;
};

const std::vector<Operation>& operations() {
    // The account's own two come last, as either may end the session.
    static const std::vector<Operation> table = {
        {Path::Login, [](auto ok, auto no) { api().Login({}, ok, no); }},
        {Path::AutoLogin, [](auto ok, auto no) { api().AutoLogin({}, ok, no); }},
        {Path::AutoLogin,
         [](auto ok, auto no) { refreshWallet({&api(), [ok](const auto&) { ok(""); }}, no); }},
        {Path::EditProfile, [](auto ok, auto no) { api().EditProfile({}, "PNG", ok, no); }},
        {Path::FetchProfile, [](auto ok, auto no) { api().FetchProfile(ok, no); }},
        {Path::ReferralEarn, [](auto ok, auto no) { api().ReferralEarn({"CODE"}, ok, no); }},
        {Path::VerifyEmail, [](auto ok, auto no) { api().VerifyEmail({"1"}, ok, no); }},
        {Path::Register, [](auto ok, auto no) { api().GoggleRegister({}, ok, no); }},
        {Path::TransactionHistory, [](auto ok, auto no) { api().History({}, ok, no); }},
        {Path::GetUpdateInformatin,
         [](auto ok, auto no) { api().UpdateInformationAboutUpdate({"1"}, ok, no); }},
        {Path::GetAvailableAchievements,
         [](auto ok, auto no) { api().GetUnclaimedChallengesCount(ok, no); }},
        {Path::SocialMediaPlateform,
         [](auto ok, auto no) { api().FollowSocialMedia("{}", ok, no); }},
        {Path::GameComplete, [](auto ok, auto no) { api().GamplayComplete({}, ok, no); }},
        {Path::GameHistory, [](auto ok, auto no) { api().GameHistory(ok, no); }},
        {Path::GetEnvironmentList, [](auto ok, auto no) { api().GetEnvironment({}, ok, no); }},
        {Path::SaveEnvironmentUnlockData,
         [](auto ok, auto no) { api().SaveEnvironmentUnlockData({}, ok, no); }},
        {Path::GetRecentMatch, [](auto ok, auto no) { api().GetRecentMatch(ok, no); }},
        {Path::GetTableList, [](auto ok, auto no) { api().GetTableList(ok, no); }},
        {Path::GetSearchList, [](auto ok, auto no) { api().GetSearchList("a", ok, no); }},
        {Path::GetAssetBundleLink,
         [](auto ok, auto no) { api().UpdateAssetBundleLink({}, ok, no); }},
        {Path::LeaderboardFetch, [](auto ok, auto no) { api().GetLeaderboardData({}, ok, no); }},
        {Path::EventLeaderboard, [](auto ok, auto no) { api().EventLeaderboard({}, ok, no); }},
        {Path::GetEnvironmentListInLeaderBoard,
         [](auto ok, auto no) { api().CallLeaderBoardEventListAPI({}, ok, no); }},
        {Path::EventList, [](auto ok, auto no) { api().EventList({}, ok, no); }},
        {Path::EventUnlock, [](auto ok, auto no) { api().EventUnlock({}, ok, no); }},
        {Path::EventContinueScore, [](auto ok, auto no) { api().EventContinueScore({}, ok, no); }},
        {Path::SaveEventPauseScore,
         [](auto ok, auto no) { api().StoreEventPauseSocre({}, ok, no); }},
        {Path::GetEventScore, [](auto ok, auto no) { api().GetEventResult(ok, no); }},
        {Path::EventClaimPrize, [](auto ok, auto no) { api().EventClaimPrize({}, ok, no); }},
        {Path::GetRewards, [](auto ok, auto no) { api().GetRewards(ok, no); }},
        {Path::ClaimSpinReward, [](auto ok, auto no) { api().ClaimSpinReward({}, ok, no); }},
        {Path::GetSpinData, [](auto ok, auto no) { api().GetSpinData(ok, no); }},
        {Path::GetScratchRewardList, [](auto ok, auto no) { api().GetScratchCardList(ok, no); }},
        {Path::ClaimScratchReward, [](auto ok, auto no) { api().ClaimScratchReward({}, ok, no); }},
        {Path::ShopItemFetch, [](auto ok, auto no) { api().Fetch_Store_Data(ok, no); }},
        {Path::Advertisement, [](auto ok, auto no) { api().GetAdvertisement({}, ok, no); }},
        {Path::WatchAd, [](auto ok, auto no) { api().AdWatched({}, ok, no); }},
        {Path::GetRewardAfterAds, [](auto ok, auto no) { api().ClaimAdRewards({}, ok, no); }},
        {Path::GetRewardFromINApp, [](auto ok, auto no) { api().GetRewardInapp({}, ok, no); }},
        {Path::GetRewardFromShop, [](auto ok, auto no) { api().ClaimShopItem({}, ok, no); }},
        {Path::DailyrewardList, [](auto ok, auto no) { api().GetDailyRewardData(ok, no); }},
        {Path::GetDailyReward,
         [](auto ok, auto no) { api().GetDailyRewardSuccesfully({}, ok, no); }},
        {Path::GetGiftCardList, [](auto ok, auto no) { api().GiftCardList({}, ok, no); }},
        {Path::ClaimGiftcard, [](auto ok, auto no) { api().ClaimGiftCardAPi({}, ok, no); }},
        {Path::GetClaimGiftCard, [](auto ok, auto no) { api().StoreGiftCardList(ok, no); }},
        {Path::GetWinnerWallData, [](auto ok, auto no) { api().FetchWinnerWallData({}, ok, no); }},
        {Path::WhatsNew, [](auto ok, auto no) { api().WhatsNewApi(ok, no); }},
        {Path::NotificationList, [](auto ok, auto no) { api().NotificationList(ok, no); }},
        {Path::NotificationRead, [](auto ok, auto no) { api().NotificationRead({}, ok, no); }},
        {Path::NotificationAllRead, [](auto ok, auto no) { api().Mark_All_Notification(ok, no); }},
        {Path::GetAchievementList,
         [](auto ok, auto no) { api().FetchAchievementData("{}", ok, no); }},
        {Path::ClaimAchievement,
         [](auto ok, auto no) { api().ClaimAchievementButton("{}", ok, no); }},
        {Path::GetMissionsList, [](auto ok, auto no) { api().FetchMissionData("{}", ok, no); }},
        {Path::ClaimMissions, [](auto ok, auto no) { api().ClaimMisssionsButton("{}", ok, no); }},
        {Path::DeleteAccount, [](auto ok, auto no) { api().DeleteAccount(ok, no); }},
        {Path::LogOut, [](auto ok, auto no) { api().LogOut({}, ok, no); }},
    };
    return table;
}

struct HostileServer : GameTest, testing::WithParamInterface<Fault> {
    void notePaths() {
        const Json answer = play("requests");
        for (const Json& request : answer["requests"].items())
            paths.insert(request["path"].asText());
    }

    /// Sends the request with the fault on its path, and returns which callbacks ran.
    std::string sendBadly(const Operation& operation) {
        std::string calls;
        driver().server().setFault(operation.path, GetParam());
        operation.send({&api(), [&](const auto&) { calls += "ok"; }},
                       {&api(), [&](const auto&) { calls += "failed"; }});
        play("wait 0.5");
        driver().server().setFault(operation.path, Fault::None);
        return calls;
    }

    /// Whether every popup left open closes with its button.
    bool closePopups() {
        for (int tries = 0; tries < 3 && !state()["popups"].items().empty(); ++tries)
            play("tap OK; wait 0.5");
        return state()["popups"].items().empty();
    }

    std::set<std::string> paths;
};

// A reply may lose members that its request does not need: a refresh that still reads as whole
// then stores the rotated token.
TEST_P(HostileServer, EachOperationAnswersOnceAndChangesNothing) {
    play("signin");
    const std::string wallet = state()["wallet"].dump();
    std::string token = GameData::Token();
    for (const Operation& operation : operations()) {
        const std::string calls = sendBadly(operation);
        EXPECT_THAT(calls, testing::AnyOf("ok", "failed")) << operation.path;
        EXPECT_TRUE(closePopups()) << operation.path << state().dump();
        EXPECT_EQ(state()["errors"].dump(), "0") << operation.path;
        EXPECT_EQ(state()["wallet"].dump(), wallet) << operation.path;
        if (calls != "ok")
            EXPECT_EQ(GameData::Token(), token) << operation.path;
        token = GameData::Token();
    }
    play("wanderhome");
}

// A third of the endpoints misbehave at a time, so that the others still lead to them.
TEST_P(HostileServer, BreaksNothingAndBlocksNoPage) {
    constexpr int kRounds = 9;
    play("signin");
    for (int round = 0; round < kRounds; ++round) {
        notePaths();
        for (int index = round; const std::string& path : paths)
            driver().server().setFault(path, index++ % 3 == 0 ? GetParam() : Fault::None);
        play(fmt::format("monkey 120 {}", round));
    }
    for (const std::string& path : paths)
        driver().server().setFault(path, Fault::None);
    play("wanderhome");
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileServer,
                         testing::Values(Fault::Refuse, Fault::ServerError, Fault::HangUp,
                                         Fault::Empty, Fault::BadCipher, Fault::WrongTypes,
                                         Fault::MissingMembers),
                         [](const auto& info) { return std::string(engine::nameOf(info.param)); });

} // namespace
