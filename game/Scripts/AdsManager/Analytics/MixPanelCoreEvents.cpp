/*
 * Maps each kind of player action to a fixed event name and a set of named text properties. The
 * public functions do no checking of their own: they pair their arguments with property keys and
 * hand them to track, which forwards them to the shared MixPanelEventManager. That manager decides
 * whether the event is logged or sent. The event names and keys are plain strings that the
 * compiler can't check, so changing one here changes what is reported without any build error.
 */
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"

#include "game/Scripts/AdsManager/Analytics/MixPanelEventManager.h"

namespace MixPanelCoreEvents {
namespace {

using Trevanto::Analytics::MixPanelEventManager;

/// A scene that was started without the shell has no manager, and sends nothing.
void track(std::string_view name, platform::Properties properties = {}) {
    // Calls made before the manager has set its Instance are dropped too, not queued for later.
    if (!MixPanelEventManager::Instance)
        return;
    // TrackEvent takes an optional map, so an event without properties is passed as an empty
    // optional rather than as a map with nothing in it. The check looks at the number of entries,
    // not at their text: a property whose value is "" still makes the map non-empty and is passed
    // on.
    std::optional<platform::Properties> sent;
    if (!properties.empty())
        sent = std::move(properties);
    MixPanelEventManager::Instance->TrackEvent(name, sent);
}

} // namespace

// MixPanelEventManager calls this once the advertising id request has answered, passing the text
// "Null" for source, campaign and platform, and the device's system name as deviceType.
void TrackAppInstalled(Value platform, Value source, Value campaign, Value adId, Value deviceType) {
    track("App Installed", {{"platform", platform},
                            {"source", source},
                            {"campaign", campaign},
                            {"ad_id", adId},
                            {"device_type", deviceType}});
}

void TrackUserRegistered(Value method, Value referralCodeUsed) {
    track("User Registered", {{"method", method}, {"referral_code_used", referralCodeUsed}});
}

// MixPanelEventManager passes the local date and time of the first launch, formatted as
// "MM/dd/yyyy HH:mm:ss", so this property holds a moment and not a length of time.
void TrackFirstOpen(Value timeToFirstOpen, Value platform, Value version) {
    track("First Open",
          {{"time_to_first_open", timeToFirstOpen}, {"platform", platform}, {"version", version}});
}

void TrackAppOpened(Value platform, Value version, Value country) {
    track("App Opened", {{"platform", platform}, {"version", version}, {"country", country}});
}

void TrackPurchasedItem(Value itemName, Value itemType, Value price, Value currency, Value source,
                        Value paymentMethod) {
    track("Item Purchased", {{"item_name", itemName},
                             {"item_type", itemType},
                             {"price", price},
                             {"currency", currency},
                             {"source", source},
                             {"payment_method", paymentMethod}});
}

void TrackFreeItemClaimed(Value itemName, Value triggerEvent, Value environment) {
    track("Free Item Claimed",
          {{"item_name", itemName}, {"trigger_event", triggerEvent}, {"environment", environment}});
}

// Shares its event name with the one-argument overload below, so "Ad Watched" can arrive with
// either of two sets of properties. The flag is written out as "true" or "false" because the other
// values are text as well.
void TrackAdWatched(Value adType, Value placement, Value duration, bool completed) {
    track("Ad Watched", {{"ad_type", adType},
                         {"placement", placement},
                         {"duration", duration},
                         {"completed", completed ? "true" : "false"}});
}

void TrackAdWatched(Value location) {
    track("Ad Watched", {{"location", location}});
}

void TrackGiftCardRedeemed(Value amount, Value userLevel, Value region, Value deliveryStatus) {
    track("Gift Card Redeemed", {{"amount", amount},
                                 {"user_level", userLevel},
                                 {"region", region},
                                 {"delivery_status", deliveryStatus}});
}

void TrackSessionStarted(Value environmentSelected, Value characterName) {
    track("Session Started",
          {{"environment_selected", environmentSelected}, {"character_name", characterName}});
}

void TrackEnvironmentSelected(Value environmentId, Value previousEnvironment) {
    track("Environment Selected",
          {{"environment_id", environmentId}, {"previous_environment", previousEnvironment}});
}

void TrackMultiplayerMatchStarted(Value matchType, Value numPlayers, Value environment) {
    track("Multiplayer Match Started",
          {{"match_type", matchType}, {"num_players", numPlayers}, {"environment", environment}});
}

void TrackMultiplayerMatchEnded(Value result, Value rank, Value score) {
    track("Multiplayer Match Ended", {{"result", result}, {"rank", rank}, {"score", score}});
}

// With no properties given, track falls back on its default empty map and sends the bare name.
// That name says "Used", although the function says opened.
void TrackScratchCardOpened() {
    track("Scratch Card Used");
}

void TrackSpinWheelSpun(Value spinType) {
    track("Spin Wheel Spun", {{"spin_type", spinType}});
}

void TrackAdWallOpened(Value sourcePage, Value adAvailable) {
    track("AdWall Opened", {{"source_page", sourcePage}, {"ad_available", adAvailable}});
}

// This key repeats the event's name with its capitals, unlike the lower-case keys of the other
// events.
void TrackWonderBoxUnlocked(Value value) {
    track("WonderBox Unlocked", {{"WonderBox_Unlocked", value}});
}

void TrackShopOpened(Value sectionOpened) {
    track("Shop Opened", {{"section_opened", sectionOpened}});
}

void TrackItemViewed(Value item, Value itemType, Value availability) {
    track("Item Viewed", {{"item", item}, {"item_type", itemType}, {"availability", availability}});
}

void TrackedShareButtonClicked(Value location, Value method) {
    track("Share Button Clicked", {{"location", location}, {"method", method}});
}

void TrackReferralCodeUsed(Value referrerId, Value newUserId) {
    track("Referral Code Used", {{"referrer_id", referrerId}, {"new_user_id", newUserId}});
}

} // namespace MixPanelCoreEvents
