/*
 * Holds the names by which screens, popups and scenes are asked for. The using line makes both
 * enums visible outside UISystem as well.
 */
#pragma once

#include "game/Prelude.h"

namespace UISystem {

// TransactionScreen is 7 and AvtarScreen is set to 9, so 8 has no name. Later entries count on
// from there, and one inserted in the middle shifts those after it. Use the spellings as they
// stand: QuitPopup and QuitePopup, for example, are two different entries.
ENUM(ScreenName, None, SplashScreen, LoginScreenScreen, HomeScreenScreen, VerifyAgeScreen,
     LeaderboardScreen, GameHistoryScreen, TransactionScreen, AvtarScreen = 9, MyprofileScreen,
     ShopScreen, EventScreen, EventDetailScreen, WhatesNewScreen, RewardScreen, ResultScreen,
     LoadingScreen, AdsScreen, GamePlayScreen, Notification, MatchMaking, MPResultScreen,
     CharacterCutomiaze, WinnerWallScreen, SaveGiftCardScreen, Challenges_Screen,
     SelectLanguage_Screen, WelComeBonus_Screen)

ENUM(PopupName, None, gameSetting, DeleteAccount, Logout, PauseMenu, GlobalErrorPopup, EditProfile,
     NoInternerPopup, QuitPopup, DailyRewardPopUp, SelectMPGameMode, FindFriend, EntryTable,
     ChallangeInvitation, CommingSoon, UnderMaintainance, SpinWheelPopup, MPGameAbort,
     GiftCardGuidePopup, ClaimGiftCardPopup, GiftCardBuyPopup, WinnerWallPopup, DisclosurePopup,
     GiftCardDetailsPopup, SharePopup, EventResultPopup, RatingPopup, PurchasePopup, QuitePopup,
     ForceUpdatePopup, LiteUpdatePopup, ClaimDailyRewardPopup, ComingSoonPopup, SessionExpirePopup,
     InGameAdPopup, NoAdsPopup)

} // namespace UISystem

using UISystem::PopupName, UISystem::ScreenName;

/// The two scenes, for `world().loadScene`.
inline constexpr const char* kShellScene = "Shell";
// Must match the scene's name exactly, as loadScene is given the text.
inline constexpr const char* kRunScene = "MainGame";
