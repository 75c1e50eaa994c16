/*
 * Offers free functions that report product-analytics events, so that callers need neither the
 * manager nor the spelling of event names and keys. Arguments are text, except for the completed
 * flag of one TrackAdWatched overload. Nothing is returned, so a caller can't tell whether an
 * event was sent.
 */
#pragma once

#include <string>

/// Every product-analytics event, with its properties.
namespace MixPanelCoreEvents {

using Value = const std::string&;

// Value is a const reference to std::string, so callers must format numbers themselves, while a
// string literal becomes a temporary that lives until the call ends.
void TrackAppInstalled(Value platform, Value source, Value campaign, Value adId, Value deviceType);
void TrackUserRegistered(Value method, Value referralCodeUsed);
void TrackFirstOpen(Value timeToFirstOpen, Value platform, Value version);
void TrackAppOpened(Value platform, Value version, Value country);
void TrackPurchasedItem(Value itemName, Value itemType, Value price, Value currency, Value source,
                        Value paymentMethod);
void TrackFreeItemClaimed(Value itemName, Value triggerEvent, Value environment);
void TrackAdWatched(Value adType, Value placement, Value duration, bool completed);
void TrackAdWatched(Value location);
void TrackGiftCardRedeemed(Value amount, Value userLevel, Value region, Value deliveryStatus);
void TrackSessionStarted(Value environmentSelected, Value characterName);
void TrackEnvironmentSelected(Value environmentId, Value previousEnvironment);
void TrackMultiplayerMatchStarted(Value matchType, Value numPlayers, Value environment);
void TrackMultiplayerMatchEnded(Value result, Value rank, Value score);
void TrackScratchCardOpened();
void TrackSpinWheelSpun(Value spinType);
void TrackAdWallOpened(Value sourcePage, Value adAvailable);
void TrackWonderBoxUnlocked(Value value);
void TrackShopOpened(Value sectionOpened);
void TrackItemViewed(Value item, Value itemType, Value availability);
void TrackedShareButtonClicked(Value location, Value method);
void TrackReferralCodeUsed(Value referrerId, Value newUserId);

} // namespace MixPanelCoreEvents
