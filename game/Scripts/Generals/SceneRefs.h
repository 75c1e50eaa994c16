#pragma once

#include "game/Prelude.h"

/// The run scene's objects and templates. The run page publishes them when it is created, unless
/// noted; outside that scene they are empty.
namespace Modules {

inline Ref<Object> mainCharacter;

// Templates: the models that power-ups put on the hero, and particle effects

inline Ref<Object> itemSkis, itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable,
    itemInvisibility, itemBlaster;
inline Ref<Object> parReborn, parSkisCollider, parSpeedFly;

// The HUD

inline constexpr Vec2 KTCScenes{480, 800}; ///< Swipes are measured on a screen of this size.
inline Ref<Text> textScorePlay, paauseScreenSocre, textCoinPlay, textTotalBlaster, textXPointPlay,
    textHighScore, textDebug;
inline Ref<Object> panelShowEatItemsLeft, panelShowEatItemsRight, panelEffectAddPoint; // templates
inline Ref<Object> containMesItems, containButtonBuy, containEffectAddPoint;
inline Ref<Object> panelHighScoreNow, panelViewEnemy, panelGameGuide, panelBlaster, panelMissions,
    panelChallenge, panelBonus, panelCrackGlass, panelFakeCity;
inline Ref<Object> panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose;
inline Ref<Object> mesSaveMeBox, mesNotEnoughKey, bonusFirstBox, resultOnlineBox,
    parentResultOnline;

// The run and the classic pages, of which one is active at a time

inline Ref<Object> containMainGame, containHeroConstruct, containAchievement, containShopItem,
    containHighScore, containOpenBox;

// Published by the loading screen

inline Ref<Object> poolTerrains;       ///< Carries the CreatePoolTerrains.
inline Ref<Object> poolOthers;         ///< The shared pickup pool.
inline Ref<Object> currentPooTerrains; ///< The bundle's chunk holder.

// Published by LoadDataGame and ListResourcesGame

inline Ref<Object> listResources;
inline std::vector<Asset<Sprite>> listIconItem;  ///< The power-up bar's.
inline std::vector<Asset<Sprite>> listIconBonus; ///< Coins, keys, board, head start, booster.
inline Asset<Sprite> iconHeadStart, iconScoreBooster, iconAvatarNull;

} // namespace Modules
