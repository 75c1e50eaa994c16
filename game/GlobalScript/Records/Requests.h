#pragma once

#include "engine/core/Reflect.h"

#include <optional>
#include <string>

/// What the game sends to the server. Names, order and types are the wire format: many numbers
/// and flags travel as texts, and every field is always written.
namespace Trevanto {

// Account

struct DeviceDetails {
    std::string deviceName, deviceModel, operatingSystem, deviceType;

    static DeviceDetails ofThisDevice();
};
RECORD(DeviceDetails, deviceName, deviceModel, operatingSystem, deviceType)

struct LoginData {
    std::string loginType, deviceId, age, googleId, email, appleId, firebase_id;
    DeviceDetails deviceDetails; ///< Filled for registrations only.

    /// The body of an auto-login: nothing but the push token.
    static LoginData withPushToken();
};
RECORD(LoginData, loginType, deviceId, age, googleId, email, appleId, firebase_id, deviceDetails)

struct CurrentVersion {
    std::string version;
};
RECORD(CurrentVersion, version)

struct ReferCode {
    std::string refer_code;
};
RECORD(ReferCode, refer_code)

struct EmptyString {
    std::string encryptedData;
};
RECORD(EmptyString, encryptedData)

/// Sent as form fields, of which the unset ones are left out.
struct EditProfileData {
    std::optional<std::string> email, username, number, cashId;
};

struct GoogleLogin {
    std::string id;
};
RECORD(GoogleLogin, id)

struct IDclass {
    std::string id;
};
RECORD(IDclass, id)

struct TransationID {
    std::string id;
};
RECORD(TransationID, id)

// Runs

/// The record of a finished run. `speed` is its score.
struct GameComplete {
    std::string collectedCoins, environment, speed, collectedKeys, collectedShields;
    std::string deductedKeys, deductedCoins, deductedShields;
    std::string collectedBlasters, deductedBlasters, collectedMagnets, deductedMagnets;
    std::string collectedInvisibles, deductedInvisibles;
    std::string play_time, isEvent, eventId, doubleBonus;
    /// Made on the device. A record may be sent again when its answer was lost, and the server
    /// pays each id once.
    std::string recordId;
};
RECORD(GameComplete, collectedCoins, environment, speed, collectedKeys, collectedShields,
       deductedKeys, deductedCoins, deductedShields, collectedBlasters, deductedBlasters,
       collectedMagnets, deductedMagnets, collectedInvisibles, deductedInvisibles, play_time,
       isEvent, eventId, doubleBonus, recordId)

struct EnvironmentUnlockName {
    std::string env;
};
RECORD(EnvironmentUnlockName, env)

struct SendEnvironmentDetailsForAssetBundle {
    std::string environment;
    std::string deviceType = "ANDROID"; ///< On every platform.
};
RECORD(SendEnvironmentDetailsForAssetBundle, environment, deviceType)

// Contests and leaderboards

ENUM(EventType, upcoming, active, completed)

struct EventListType {
    EventType event_status = EventType::upcoming;
};
RECORD(EventListType, event_status)

ENUM(ContinueScoretype, ads_watched = 1)

struct EventContinueData {
    std::string event_id;
    ContinueScoretype combine_score = ContinueScoretype::ads_watched;
    std::string amount = "0";
    std::string payment_status;
};
RECORD(EventContinueData, event_id, combine_score, amount, payment_status)

struct UnlockEventId {
    std::string eventId;
};
RECORD(UnlockEventId, eventId)

struct EventId {
    std::string event_id;
};
RECORD(EventId, event_id)

struct EventPauseScore {
    std::string id, eventId, score;
};
RECORD(EventPauseScore, id, eventId, score)

struct EventLeaderboard {
    std::string event_id;
    int page = 0;
    int perPage = 0;
};
RECORD(EventLeaderboard, event_id, page, perPage)

struct SendEnvironmetInLeaderBoard {
    std::string environment;
};
RECORD(SendEnvironmetInLeaderBoard, environment)

ENUM(LeaderbaordType, weekly, monthly, global)

struct LeaderboardData {
    LeaderbaordType type = LeaderbaordType::weekly;
    int page = 1;
    int limit = 25;
};
RECORD(LeaderboardData, type, page, limit)

// Rewards and store

struct InappPurchaseData {
    std::string type, quantity, quantity_coins, quantity_key, quantity_shild, quantity_blaster;
    std::string powerup, amount, is_in_app;
};
RECORD(InappPurchaseData, type, quantity, quantity_coins, quantity_key, quantity_shild,
       quantity_blaster, powerup, amount, is_in_app)

struct SpinClaimId {
    std::string reward_id;
    bool is_ad_watched = false;
};
RECORD(SpinClaimId, reward_id, is_ad_watched)

struct ScratchCardClaimId {
    std::string scratch_bundle_id;
};
RECORD(ScratchCardClaimId, scratch_bundle_id)

struct ShopClaimId {
    std::string shop_id;
};
RECORD(ShopClaimId, shop_id)

struct DailyRewards {
    std::string reward_category, rewardId;
};
RECORD(DailyRewards, reward_category, rewardId)

struct WinnerDataToSend {
    int page = 0;
    int limit = 10;
};
RECORD(WinnerDataToSend, page, limit)

struct GiftCardDataToSend {
    int page = 0;
    int limit = 10;
};
RECORD(GiftCardDataToSend, page, limit)

struct ClaimGiftcardData {
    std::string giftCard_id;
};
RECORD(ClaimGiftcardData, giftCard_id)

struct Add_id {
    std::string add_id, is_player_kill, scratch_bundle_id, scratch_reward;
};
RECORD(Add_id, add_id, is_player_kill, scratch_bundle_id, scratch_reward)

ENUM(Ads, in_game, reborn)

struct AdsIn {
    Ads ads_in = Ads::in_game;
    int coins = 0;
    int keys = 0;
    int blaster = 0;
    int shield = 0;
};
RECORD(AdsIn, ads_in, coins, keys, blaster, shield)

} // namespace Trevanto
