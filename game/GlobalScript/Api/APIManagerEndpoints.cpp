/*
 * Gives the server calls a method each, which picks a path, turns its request into JSON and hands
 * both callbacks on. Calls with data are posted through ApiCoroutine, which encrypts the body;
 * those through APICoroutineGet have none, and only the account's deletion goes through
 * sendDelete. Nothing is stored, checked or remembered here: a second call sends a second request,
 * and the success callback gets the raw reply to open itself. The callbacks are moved along, so a
 * method must not use them after passing them on.
 */
#include "engine/core/JsonRecord.h"
#include "engine/net/Url.h"
#include "game/GlobalScript/Api/APIEndPoints.h"
#include "game/GlobalScript/Api/APIManager.h"

using engine::toJsonText;

namespace Trevanto {

// Account

void APIManager::Login(const LoginData& request, OnReply onSuccess, OnReply onFailed) {
    // toJsonText makes a temporary that ApiCoroutine sees as a view. That holds because the body
    // is encrypted into the request before this statement ends.
    ApiCoroutine(APIEndPoints::Login, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Pages go through refreshWallet, which numbers the request, checks the totals and stores the
// token; a direct call does none of that.
void APIManager::AutoLogin(const LoginData& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::AutoLogin, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Only sends the request. refreshWallet takes an empty token as the sign of a logout, so clearing
// the token is a separate step.
void APIManager::LogOut(const EmptyString& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::LogOut, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::FetchProfile(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::FetchProfile, std::move(onSuccess), std::move(onFailed));
}

void APIManager::ReferralEarn(const ReferCode& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::ReferralEarn, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::VerifyEmail(const GoogleLogin& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::VerifyEmail, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::GoggleRegister(const LoginData& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::Register, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// The one call sent with DELETE. It has no request record, so sendDelete encrypts empty text for
// it, and only the headers can tell the server whose account is meant.
void APIManager::DeleteAccount(OnReply onSuccess, OnReply onFailed) {
    sendDelete(APIEndPoints::DeleteAccount, std::move(onSuccess), std::move(onFailed));
}

// Posted although it reads data, because the TransationID has to go in a body.
void APIManager::History(const TransationID& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::TransactionHistory, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Changes nothing in the client, despite its name: it posts the CurrentVersion and leaves the
// reply to onSuccess.
void APIManager::UpdateInformationAboutUpdate(const CurrentVersion& request, OnReply onSuccess,
                                              OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetUpdateInformatin, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Gives no number back. The raw reply goes to onSuccess, and the count has to be worked out there.
void APIManager::GetUnclaimedChallengesCount(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::GetAvailableAchievements, std::move(onSuccess),
                    std::move(onFailed));
}

// The caller supplies finished JSON text, since toJsonText is not applied and nothing here would
// add quotes or braces.
void APIManager::FollowSocialMedia(const std::string& json, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::SocialMediaPlateform, json, std::move(onSuccess),
                 std::move(onFailed));
}

// Runs and matches

void APIManager::GamplayComplete(const GameComplete& request, OnReply onSuccess, OnReply onFailed) {
    // Each call is a new submission; nothing here holds back a repeat, so sending a run once is up
    // to the caller.
    ApiCoroutine(APIEndPoints::GameComplete, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::GameHistory(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::GameHistory, std::move(onSuccess), std::move(onFailed));
}

void APIManager::GetEnvironment(const EmptyString& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetEnvironmentList, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::SaveEnvironmentUnlockData(const EnvironmentUnlockName& request, OnReply onSuccess,
                                           OnReply onFailed) {
    // The prefix is needed: inside the class the bare name means this method and not the path.
    ApiCoroutine(APIEndPoints::SaveEnvironmentUnlockData, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::GetRecentMatch(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::GetRecentMatch, std::move(onSuccess), std::move(onFailed));
}

void APIManager::GetSearchList(std::string_view search, OnReply onSuccess, OnReply onFailed) {
    // Encoding keeps the typed text inside one parameter: a&b becomes a%26b, where a bare & would
    // start a second one. Empty text still sends ?search= with nothing after it.
    const std::string query = "?search=" + engine::urlEncode(search);
    // APICoroutineGet takes a view, and the joined temporary lasts until the address has been
    // copied into the request.
    APICoroutineGet(std::string(APIEndPoints::GetSearchList) + query, std::move(onSuccess),
                    std::move(onFailed));
}

void APIManager::GetTableList(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::GetTableList, std::move(onSuccess), std::move(onFailed));
}

// Asks the server about a bundle by its details. It neither opens the bundle nor closes the one in
// ForUnloadAsset.
void APIManager::UpdateAssetBundleLink(const SendEnvironmentDetailsForAssetBundle& request,
                                       OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetAssetBundleLink, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Contests and leaderboards

void APIManager::GetLeaderboardData(const LeaderboardData& request, OnReply onSuccess,
                                    OnReply onFailed) {
    ApiCoroutine(APIEndPoints::LeaderboardFetch, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// The parameter needs Trevanto:: because EventLeaderboard alone would name this method inside the
// class.
void APIManager::EventLeaderboard(const Trevanto::EventLeaderboard& request, OnReply onSuccess,
                                  OnReply onFailed) {
    ApiCoroutine(APIEndPoints::EventLeaderboard, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::CallLeaderBoardEventListAPI(const SendEnvironmetInLeaderBoard& request,
                                             OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetEnvironmentListInLeaderBoard, toJsonText(request),
                 std::move(onSuccess), std::move(onFailed));
}

void APIManager::EventList(const EventListType& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::EventList, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::EventUnlock(const UnlockEventId& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::EventUnlock, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::EventContinueScore(const EventContinueData& request, OnReply onSuccess,
                                    OnReply onFailed) {
    ApiCoroutine(APIEndPoints::EventContinueScore, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Keeps no copy of the score in the client, so a caller that must not lose it has to act in
// onFailed.
void APIManager::StoreEventPauseSocre(const EventPauseScore& request, OnReply onSuccess,
                                      OnReply onFailed) {
    ApiCoroutine(APIEndPoints::SaveEventPauseScore, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Posts empty text, so the caller cannot choose an event here; EventClaimPrize is the call that
// takes an EventId.
void APIManager::GetEventResult(OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::EventAssuredPrize, "", std::move(onSuccess), std::move(onFailed));
}

void APIManager::EventClaimPrize(const EventId& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::EventClaimPrize, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Rewards and store

void APIManager::GetRewards(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::GetRewards, std::move(onSuccess), std::move(onFailed));
}

// Leaves the totals in Modules alone, so a won prize shows there only once something such as
// refreshWallet has stored new ones.
void APIManager::ClaimSpinReward(const SpinClaimId& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::ClaimSpinReward, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Posted with empty text, although it sends no data; GetRewards and GetScratchCardList use GET.
void APIManager::GetSpinData(OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetSpinData, "", std::move(onSuccess), std::move(onFailed));
}

void APIManager::GetScratchCardList(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::GetScratchRewardList, std::move(onSuccess), std::move(onFailed));
}

void APIManager::ClaimScratchReward(const ScratchCardClaimId& request, OnReply onSuccess,
                                    OnReply onFailed) {
    ApiCoroutine(APIEndPoints::ClaimScratchReward, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::Fetch_Store_Data(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::ShopItemFetch, std::move(onSuccess), std::move(onFailed));
}

// The EmptyString goes nowhere, as this is a GET without a body; GetEnvironment posts its own.
void APIManager::GetAdvertisement(const EmptyString&, OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::Advertisement, std::move(onSuccess), std::move(onFailed));
}

// Reports the watched advertisement only. The reward needs ClaimAdRewards, a second request that
// this one does not start.
void APIManager::AdWatched(const Add_id& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::WatchAd, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::ClaimAdRewards(const AdsIn& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetRewardAfterAds, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::GetRewardInapp(const InappPurchaseData& request, OnReply onSuccess,
                                OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetRewardFromINApp, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::ClaimShopItem(const ShopClaimId& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetRewardFromShop, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::GetDailyRewardData(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::DailyrewardList, std::move(onSuccess), std::move(onFailed));
}

// Claims the daily reward, where GetDailyRewardData only reads the list. Despite the name, success
// is known only when onSuccess runs.
void APIManager::GetDailyRewardSuccesfully(const DailyRewards& request, OnReply onSuccess,
                                           OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetDailyReward, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Posted, as the GiftCardDataToSend travels in the body; StoreGiftCardList has no such data and
// uses GET.
void APIManager::GiftCardList(const GiftCardDataToSend& request, OnReply onSuccess,
                              OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetGiftCardList, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

void APIManager::ClaimGiftCardAPi(const ClaimGiftcardData& request, OnReply onSuccess,
                                  OnReply onFailed) {
    ApiCoroutine(APIEndPoints::ClaimGiftcard, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Stores nothing: it reads the gift-card history and hands the reply to onSuccess.
void APIManager::StoreGiftCardList(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::GetClaimGiftCard, std::move(onSuccess), std::move(onFailed));
}

void APIManager::FetchWinnerWallData(const WinnerDataToSend& request, OnReply onSuccess,
                                     OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetWinnerWallData, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// Challenges and news

void APIManager::WhatsNewApi(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::WhatsNew, std::move(onSuccess), std::move(onFailed));
}

void APIManager::NotificationList(OnReply onSuccess, OnReply onFailed) {
    APICoroutineGet(APIEndPoints::NotificationList, std::move(onSuccess), std::move(onFailed));
}

// Marks what the IDclass names; Mark_All_Notification does without an id.
void APIManager::NotificationRead(const IDclass& request, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::NotificationRead, toJsonText(request), std::move(onSuccess),
                 std::move(onFailed));
}

// There is no id to send, so the body is encrypted empty text and the headers alone say whose
// notifications are meant.
void APIManager::Mark_All_Notification(OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::NotificationAllRead, "", std::move(onSuccess), std::move(onFailed));
}

// As in FollowSocialMedia, the JSON must be complete already. It is encrypted before the call
// returns, so the caller need not keep it.
void APIManager::FetchAchievementData(const std::string& json, OnReply onSuccess,
                                      OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetAchievementList, json, std::move(onSuccess), std::move(onFailed));
}

void APIManager::ClaimAchievementButton(const std::string& json, OnReply onSuccess,
                                        OnReply onFailed) {
    ApiCoroutine(APIEndPoints::ClaimAchievement, json, std::move(onSuccess), std::move(onFailed));
}

void APIManager::FetchMissionData(const std::string& json, OnReply onSuccess, OnReply onFailed) {
    ApiCoroutine(APIEndPoints::GetMissionsList, json, std::move(onSuccess), std::move(onFailed));
}

// Achievements and missions have separate claim paths but take the same plain string, so the
// compiler would not notice a mix-up of the two.
void APIManager::ClaimMisssionsButton(const std::string& json, OnReply onSuccess,
                                      OnReply onFailed) {
    ApiCoroutine(APIEndPoints::ClaimMissions, json, std::move(onSuccess), std::move(onFailed));
}

} // namespace Trevanto
