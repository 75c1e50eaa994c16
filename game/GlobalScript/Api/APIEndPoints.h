/*
 * Holds the server paths that the client's methods pass on. Each begins with a slash and is joined
 * to the base address as it stands, so nothing adds or removes a separator. The constants do not
 * carry the HTTP method: the calling method picks it, and some lists are posted while others are
 * read with GET. Several share their name with a method of the client, so callers write the
 * namespace in front.
 */
#pragma once

#include <string_view>

/// The paths of the game server, appended to its base address. Their letter case matters.
namespace Trevanto::APIEndPoints {

using Path = std::string_view;

// Account
inline constexpr Path Login = "/user/login";
// refreshWallet posts here through the client, and the reply brings both the totals and the next
// token.
inline constexpr Path AutoLogin = "/user/auto-login";
inline constexpr Path LogOut = "/user/user-logout";
// Takes a multipart form, not the encrypted JSON envelope of the posted paths.
inline constexpr Path EditProfile = "/user/edit-profile";
inline constexpr Path FetchProfile = "/user/profile";
inline constexpr Path ReferralEarn = "/user/referralEarn";
inline constexpr Path VerifyEmail = "/user/verify-email";
inline constexpr Path Register = "/user/register";
// Sent with DELETE, and still with an envelope, around empty text.
inline constexpr Path DeleteAccount = "/user/delete-account";
inline constexpr Path TransactionHistory = "/user/purchase/in-app";
inline constexpr Path GetUpdateInformatin = "/system/system-settings";
// GetUnclaimedChallengesCount reads this with GET, while GetAchievementList below is posted with
// JSON.
inline constexpr Path GetAvailableAchievements = "/user/available-achievements";
inline constexpr Path SocialMediaPlateform = "/user/user-track";

// Runs and matches
inline constexpr Path GameComplete = "/game/submitScore";
inline constexpr Path GameHistory = "/game/getGameHistory";
inline constexpr Path GetEnvironmentList = "/environment/environment-list";
inline constexpr Path SaveEnvironmentUnlockData = "/environment/environment-unlock";
inline constexpr Path GetRecentMatch = "/game/get-opponentList";
inline constexpr Path GetTableList = "/game/get-tableList";
// Takes its search text as a query after the path, which the client cuts from its log.
inline constexpr Path GetSearchList = "/game/get-userList";
inline constexpr Path GetAssetBundleLink = "/asset/fetch-asset-bundle";

// Contests and leaderboards
inline constexpr Path LeaderboardFetch = "/leaderboard/fetch";
inline constexpr Path EventLeaderboard = "/event/event-leaderboard";
inline constexpr Path EventList = "/event/event-list";
inline constexpr Path EventUnlock = "/event/event-unlock";
inline constexpr Path EventContinueScore = "/event/event-score-combine";
// Posted with empty text by GetEventResult; the claim itself goes to EventClaimPrize.
inline constexpr Path EventAssuredPrize = "/event/event-assured-prize";
inline constexpr Path EventClaimPrize = "/event/claim-event-prize";
inline constexpr Path SaveEventPauseScore = "/game/save-pauseScore";
inline constexpr Path GetEventScore = "/game/get-pauseScore";
// Leads to a list of events despite its name, and is posted with a SendEnvironmetInLeaderBoard.
inline constexpr Path GetEnvironmentListInLeaderBoard = "/event/entire-event-list";

// Rewards and store
inline constexpr Path GetRewards = "/reward/reward-list";
inline constexpr Path ClaimReward = "/reward/claim-reward";
inline constexpr Path ClaimSpinReward = "/reward/claim-spinReward";
// Posted, although the reward and scratch lists are read with GET.
inline constexpr Path GetSpinData = "/reward/spin-reward-list";
inline constexpr Path GetScratchRewardList = "/reward/scratch-reward-list";
inline constexpr Path ClaimScratchReward = "/reward/claim-scratchReward";
inline constexpr Path ShopItemFetch = "/shop/shop-item-list";
inline constexpr Path Advertisement = "/advertisement/fetch";
inline constexpr Path WatchAd = "/advertisement/watch-advertisement";
inline constexpr Path GetRewardAfterAds = "/advertisement/ads-reward";
// InappPurchaseData goes here and ShopClaimId to the shop path below, so the two are not
// interchangeable.
inline constexpr Path GetRewardFromINApp = "/transaction/purchase-item";
inline constexpr Path GetRewardFromShop = "/transaction/purchase-shop-item";
inline constexpr Path DailyrewardList = "/reward/Dailyreward-list";
inline constexpr Path GetDailyReward = "/reward/claim-dailyReward";
inline constexpr Path GetGiftCardList = "/giftCard/giftCard-list-new";
inline constexpr Path ClaimGiftcard = "/giftCard/claim-giftCard-new";
// Read with GET by StoreGiftCardList, which sends no data with it.
inline constexpr Path GetClaimGiftCard = "/giftCard/giftCard-history";
inline constexpr Path GetWinnerWallData = "/winnerWall/winner-list";

// Challenges and news
inline constexpr Path WhatsNew = "/whatsnew/whatsnew-list";
inline constexpr Path NotificationList = "/notification/fetch";
inline constexpr Path NotificationRead = "/notification/read";
inline constexpr Path NotificationAllRead = "/notification/mark-all-read";
inline constexpr Path GetAchievementList = "/achievement/fetch-achievements";
inline constexpr Path ClaimAchievement = "/achievement/claim-achievements";
inline constexpr Path GetMissionsList = "/mission/fetch-missions";
inline constexpr Path ClaimMissions = "/mission/claim-missions";

} // namespace Trevanto::APIEndPoints
