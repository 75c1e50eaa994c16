#pragma once

#include "game/Prelude.h"

/// What the classic pages share: the social profile, the cooldown boxes and the online rooms.
/// The score server's addresses are in settings().classic.
namespace Modules {

inline Ref<Object> facebookController;
inline std::string fbName = "Null", fbLinkAvatar = "Null";
inline Asset<Sprite> fbMyAvatar, fbEnemyAvatar;
inline std::vector<std::string> fbAvatarEnemy, fbNameEnemy;
inline std::vector<float> fbHighScore;
inline std::string bonusFacebook = "No";
inline int coinBonusInvite = 0, coinMaxInvite = 0;

inline constexpr Color colorListLine = Color::rgb(0xebebeb);

inline std::string itemBonusViewAds = "Skis"; ///< What a cooldown box gives: "Skis" or "Key".
inline constexpr Vec2 numberSkisBonus{1, 3};  ///< The upper bounds are left out.
inline constexpr Vec2 numberKeyBonus{1, 2};

inline constexpr int timeShowInterstitial = 2;
inline int runTimeShowInterstitial = 0;

inline Ref<Object> networkManager;
inline std::string namePlayOnline, nameRoomOnline;
inline std::vector<std::string> listNamePlayer;
inline bool startViewOnline = false;
inline int winNow = 0, loseNow = 0, failNow = 0;
inline int bonusFirst = 1, bonusWin = 0, totalWin = 0;

} // namespace Modules
