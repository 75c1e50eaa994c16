#pragma once

#include "game/Prelude.h"

/// The signed-in player, and what the shell's pages leave for each other.
namespace Modules {

inline std::string userID, Username, Email_Id, Mobile_No, CashId, ProfileImage;
inline std::string loginType;
inline int TotalPlayedGame = 0;

inline std::string referCode; ///< The player's own.
/// The preference that holds a code received with the install.
inline constexpr std::string_view referCodeFromUrlKey = "ReferCodeFromUrl";

inline bool IsLive = false;               ///< The live build environment is selected.
inline bool isSplashScreenReturn = false; ///< A run has been quit since the launch.
inline bool isFCMTokenGet = false;        ///< The push token has arrived.
/// The hub has offered the daily reward to this player since the launch. The splash, which could
/// tell, is made anew at every return from a run.
inline bool isDailyRewardOffered = false;

} // namespace Modules
