#pragma once

#include "game/GlobalScript/Records/Requests.h"
#include "game/Prelude.h"

#include <map>

namespace engine {
struct HttpRequest;
struct HttpResponse;
} // namespace engine

namespace Trevanto {

/// Takes a reply's raw text, which is empty after a connection error. See Reply.h to open it.
using OnReply = Callback<const std::string&>;

/// The one client of the game server, kept across scenes; api() reaches it. A request is carried
/// through even when the page that sent it has gone. The client itself shows refusals, a busy
/// server and an expired login, except on the side (success or failure) whose callback is absent.
class APIManager final : public Component {
public:
    static inline Ref<APIManager> Instance;

    std::string versionCode;
    /// The environment bundle that is open, to be closed before the next.
    std::shared_ptr<engine::Library> ForUnloadAsset;
    /// Downloaded pictures by address.
    std::map<std::string, Asset<Sprite>> textureDict;

    void onCreate() override;

    static std::string BaseURL();
    /// Text to Base64 and back. Both throw on failure.
    static std::string EncryptAES(std::string_view text);
    static std::string DecryptAES(std::string_view data);

    /// A callback that logs these fixed words and nothing else. Unlike an absent one, it leaves
    /// the client's own popups on.
    OnReply logOnly(std::string words);

    /// Shows the picture in `image` and switches `placeholder`, which may be empty, off. Until
    /// then, and after a failure, both stay as they are.
    void DownloadImage(const std::string& url, Ref<Image> image, Ref<Object> placeholder);
    /// From the cache at once, or else downloaded into it. A failure is only logged.
    void CachedImage(const std::string& url, const Callback<const Asset<Sprite>&>& onPicture);
    /// Past the cache. A failure is only logged.
    void FetchImage(const std::string& url, const Callback<const Asset<Sprite>&>& onPicture);

    /// Copies an auto-login reply's wallet into Modules and stores its token; a refused or
    /// unreadable reply changes nothing. Pages call refreshWallet (Account.h) instead.
    void AutoLoginApiDataSet(const std::string& reply);

    // Account
    void Login(const LoginData& request, OnReply onSuccess, OnReply onFailed);
    void AutoLogin(const LoginData& request, OnReply onSuccess, OnReply onFailed);
    void LogOut(const EmptyString& request, OnReply onSuccess, OnReply onFailed);
    /// Empty bytes leave the picture as it is.
    void EditProfile(const EditProfileData& profile, const std::string& png, OnReply onSuccess,
                     OnReply onFailed);
    void FetchProfile(OnReply onSuccess, OnReply onFailed);
    void ReferralEarn(const ReferCode& request, OnReply onSuccess, OnReply onFailed);
    void VerifyEmail(const GoogleLogin& request, OnReply onSuccess, OnReply onFailed);
    void GoggleRegister(const LoginData& request, OnReply onSuccess, OnReply onFailed);
    void DeleteAccount(OnReply onSuccess, OnReply onFailed);
    void History(const TransationID& request, OnReply onSuccess, OnReply onFailed);
    void UpdateInformationAboutUpdate(const CurrentVersion& request, OnReply onSuccess,
                                      OnReply onFailed);
    void GetUnclaimedChallengesCount(OnReply onSuccess, OnReply onFailed);
    void FollowSocialMedia(const std::string& json, OnReply onSuccess, OnReply onFailed);

    // Runs and matches
    void GamplayComplete(const GameComplete& request, OnReply onSuccess, OnReply onFailed);
    void GameHistory(OnReply onSuccess, OnReply onFailed);
    void GetEnvironment(const EmptyString& request, OnReply onSuccess, OnReply onFailed);
    void SaveEnvironmentUnlockData(const EnvironmentUnlockName& request, OnReply onSuccess,
                                   OnReply onFailed);
    void GetRecentMatch(OnReply onSuccess, OnReply onFailed);
    void GetTableList(OnReply onSuccess, OnReply onFailed);
    void GetSearchList(std::string_view search, OnReply onSuccess, OnReply onFailed);
    void UpdateAssetBundleLink(const SendEnvironmentDetailsForAssetBundle& request,
                               OnReply onSuccess, OnReply onFailed);

    // Contests and leaderboards
    void GetLeaderboardData(const LeaderboardData& request, OnReply onSuccess, OnReply onFailed);
    void EventLeaderboard(const Trevanto::EventLeaderboard& request, OnReply onSuccess,
                          OnReply onFailed);
    void CallLeaderBoardEventListAPI(const SendEnvironmetInLeaderBoard& request, OnReply onSuccess,
                                     OnReply onFailed);
    void EventList(const EventListType& request, OnReply onSuccess, OnReply onFailed);
    void EventUnlock(const UnlockEventId& request, OnReply onSuccess, OnReply onFailed);
    void EventContinueScore(const EventContinueData& request, OnReply onSuccess, OnReply onFailed);
    void StoreEventPauseSocre(const EventPauseScore& request, OnReply onSuccess, OnReply onFailed);
    void GetEventResult(OnReply onSuccess, OnReply onFailed);
    void EventClaimPrize(const EventId& request, OnReply onSuccess, OnReply onFailed);

    // Rewards and store
    void GetRewards(OnReply onSuccess, OnReply onFailed);
    void ClaimSpinReward(const SpinClaimId& request, OnReply onSuccess, OnReply onFailed);
    void GetSpinData(OnReply onSuccess, OnReply onFailed);
    void GetScratchCardList(OnReply onSuccess, OnReply onFailed);
    void ClaimScratchReward(const ScratchCardClaimId& request, OnReply onSuccess, OnReply onFailed);
    void Fetch_Store_Data(OnReply onSuccess, OnReply onFailed);
    void GetAdvertisement(const EmptyString&, OnReply onSuccess, OnReply onFailed);
    void AdWatched(const Add_id& request, OnReply onSuccess, OnReply onFailed);
    void ClaimAdRewards(const AdsIn& request, OnReply onSuccess, OnReply onFailed);
    void GetRewardInapp(const InappPurchaseData& request, OnReply onSuccess, OnReply onFailed);
    void ClaimShopItem(const ShopClaimId& request, OnReply onSuccess, OnReply onFailed);
    void GetDailyRewardData(OnReply onSuccess, OnReply onFailed);
    void GetDailyRewardSuccesfully(const DailyRewards& request, OnReply onSuccess,
                                   OnReply onFailed);
    void GiftCardList(const GiftCardDataToSend& request, OnReply onSuccess, OnReply onFailed);
    void ClaimGiftCardAPi(const ClaimGiftcardData& request, OnReply onSuccess, OnReply onFailed);
    void StoreGiftCardList(OnReply onSuccess, OnReply onFailed);
    void FetchWinnerWallData(const WinnerDataToSend& request, OnReply onSuccess, OnReply onFailed);

    // Challenges and news
    void WhatsNewApi(OnReply onSuccess, OnReply onFailed);
    void NotificationList(OnReply onSuccess, OnReply onFailed);
    void NotificationRead(const IDclass& request, OnReply onSuccess, OnReply onFailed);
    void Mark_All_Notification(OnReply onSuccess, OnReply onFailed);
    void FetchAchievementData(const std::string& json, OnReply onSuccess, OnReply onFailed);
    void ClaimAchievementButton(const std::string& json, OnReply onSuccess, OnReply onFailed);
    void FetchMissionData(const std::string& json, OnReply onSuccess, OnReply onFailed);
    void ClaimMisssionsButton(const std::string& json, OnReply onSuccess, OnReply onFailed);

private:
    /// Gets the picture, or null after a failure, which it logs.
    using OnPicture = std::function<void(const Asset<Sprite>&)>;

    /// Downloads the picture, and decodes it on a thread of its own.
    void fetchPicture(const std::string& url, const OnPicture& then);

    /// What waits for each picture on its way into textureDict.
    std::map<std::string, std::vector<Callback<const Asset<Sprite>&>>> awaited_;

    /// Each kind of request reacts to a different set of replies.
    enum class Road { Post, Get, Delete, Upload };

    void ApiCoroutine(std::string_view path, std::string_view body, OnReply onSuccess,
                      OnReply onFailed);
    void APICoroutineGet(std::string_view path, OnReply onSuccess, OnReply onFailed);
    void sendDelete(std::string_view path, OnReply onSuccess, OnReply onFailed);
    void send(Road road, engine::HttpRequest request, OnReply onSuccess, OnReply onFailed);
    /// Reacts to the reply, and then hands it to `onSuccess`. A long one is read aside first, and
    /// taken rather than copied.
    void succeed(Road road, std::string& reply, const OnReply& onSuccess);

    /// What a successful reply's envelope says, for the client's own reactions.
    struct Said {
        std::string code, status, message;
    };
    static Said saidIn(const std::string& reply);
    static void reactToSuccess(Road road, const Said& said);
    static void reactToFailure(Road road, const engine::HttpResponse& response);
};

/// The live client. Throws when the scene has none.
inline APIManager& api() {
    return *APIManager::Instance;
}

} // namespace Trevanto
