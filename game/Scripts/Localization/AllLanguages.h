#pragma once

#include "game/Prelude.h"

namespace engine {
struct Binder;
}

/// One text in the eleven classic languages, from the content's <classicTexts>.
struct ClassicText {
    std::string_view name;
    int item = -1; ///< The row, in a table that has one for each hero, board or prize.

    const std::string& operator[](int language) const;
    /// In the language of Modules::indexLanguage.
    const std::string& now() const;
    /// Whether it reads so in any language.
    bool contains(std::string_view text) const;
};

/// As a field it names one of AllLanguages' texts; content with an unknown name is refused.
void parseField(ClassicText& field, std::string_view text, const engine::Binder& binder);

struct ClassicTextRows {
    std::string_view name;

    ClassicText operator[](int item) const { return {name, item}; }
};

#define CLASSIC_TEXT(name) inline constexpr ClassicText name{#name};
#define CLASSIC_TEXTS(...) ENGINE_FOR_EACH(CLASSIC_TEXT, __VA_ARGS__)

/// The texts of the run scene and its classic pages. Their language is chosen apart from the
/// locale of the string table.
namespace AllLanguages {

inline constexpr std::string_view gameName = "Trevanto";
inline constexpr size_t kLanguageCount = 11;

inline constexpr std::array<std::string_view, kLanguageCount> listLanguage{
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
/// Country codes rather than language codes; the save stores them.
inline constexpr std::array<std::string_view, kLanguageCount> listLangShort{
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
inline constexpr std::array<bool, kLanguageCount> listSupport{true, true, true, true, true, true,
                                                              true, true, true, true, true};

// Published by ListResourcesGame

inline std::vector<Asset<Sprite>> listIconLang;
inline std::vector<Asset<Font>> listFontLangA; ///< For titles and buttons.
inline std::vector<Asset<Font>> listFontLangB; ///< For notes.

/// The supported language with that short code.
std::optional<int> indexOf(std::string_view code);

CLASSIC_TEXTS(menuWaitMoment, menuTapToPlay, menuGetFree, menuOn, menuOff, menuLow, menuMedium,
              menuHigh, menuFriend, menuCountry, menuApply, menuCancel, menuUpVideo, menuMissions,
              menuChallenge, menuTitleMissions, menuTitleChallenge, menuNoMissions, menuNoChallenge,
              menuNoteMissions, menuNoteChallenge, menuTopRun, menuHero, menuShop, menuOnline,
              menuPlay, menuGetHoverboard, menuGetKeys, menuShare, menuButtonShare, menuNoteShare,
              menuInvite, menuButtonInvite, menuNoteInvite, menuFindOpponents, menuRate,
              menuButtonRate, menuNoteRate, menuNoteHoverboard, menuNoteKeys, menuPleaseWait,
              menuClickView, menuSetting, menuLanguage, menuBGMusic, menuActionSound,
              menuLevelEffect, menuSkyEffect, menuSensitivity, menuSpeedJump, menuCompititor,
              menuCurvedWorld, menuPrivacyPolicy, menuQuitGame, menuInforDetail, menuInforStart,
              menuInforEnd, menuMessageInvite, menuTitleInvite)

CLASSIC_TEXTS(playBonus, playRoad, playWinTop, playLoseTop, playWinDown, playLoseDown, playYouWin,
              playYouLose, playCoins, playWinXTimes, playBonusTitle, playBonusButton,
              playBonusContent, playHighScore, playSwipeLeft, playSwipeRight, playSwipeUp,
              playSwipeDown, playUseHoverboard, playUseHoverbike, playBeginMove, playSaveMe,
              playSetting, playGoHome, playStartIn, playKeyNeed)

CLASSIC_TEXTS(heroCharacters, heroHoverboard, heroNotEnough, heroSelected, heroUnlocked)

CLASSIC_TEXTS(topScore, topNoName, topDoubleCoin, topLoading, topTopFriend, topTopCountry,
              topTopWorld, topTopMultiplayer, topLoginFacebook, topNoteGetStart, topNoteGetEnd)

CLASSIC_TEXTS(shopButtonBuy, shopBuyItem, shopUpgrades, shopBuyCoin, shopBuyKey, shopSingleUse,
              shopTotal, shopUseRight, shopNotEnough, shopMaxLevel, shopMaxNumber, shopHoverboard,
              shopChestBox, shopHeadStart, shopScoreBooster, shopJetpack, shopSneaker,
              shopCoinMagnet, shop2xMultiplier, shopHoverbike, shopDetailUpgrades,
              shopDetailHoverboard, shopDetailChestbox, shopDetailHeadstart, shopDetailScoreBooster)

CLASSIC_TEXTS(otherNewHighScore, otherTapContinue, otherTapOpen)

CLASSIC_TEXTS(notifiTitle, notifiContent)

inline constexpr ClassicTextRows heroInfoHero{"heroInfoHero"};
inline constexpr ClassicTextRows heroInfoHoverboard{"heroInfoHoverboard"};
/// By prize: coins, keys, hoverboard, head start, score booster.
inline constexpr ClassicTextRows otherNameItemBonus{"otherNameItemBonus"};
inline constexpr ClassicTextRows otherInfoItemBonus{"otherInfoItemBonus"};

} // namespace AllLanguages

#undef CLASSIC_TEXTS
#undef CLASSIC_TEXT
