#pragma once

#include "game/Prelude.h"

/// The local save: what the server does not hold. Each Save function writes the present value of
/// its fields, guarded (see SaveLoadData), and commits.
namespace Modules {

/// Raising it discards the saved resume point, whose chunks may have changed.
inline constexpr int versionCode = 2;
/// Positions are stored as whole numbers of these steps.
inline constexpr float kSavedStepsPerUnit = 1000;

/// Reads every saved value into the shared state; one that is missing or edited takes its default.
void LoadDataSave();

// The server holds these three, so there is nothing to store.

inline void SaveCoin() {}
inline void SaveKey() {}
inline void SaveSkis() {}

void SaveScore();
void SaveHeadStart();
void SaveScoreBooster();

void SaveBodyHero();
void SaveSkisHero();
void SaveListHeroUnlock();
void SaveListSkisUnlock();

void SaveLevelRocket();
void SaveLevelPower();
void SaveLevelMagnet();
void SaveLevelXPoint();
void SaveLevelCable();
void SaveLevelSkis();
void SaveLevelInvisibility();

/// The classic language and every classic setting.
void SaveSettingValue();
void SaveCheckLanguage();
void SaveRateGame();
void SaveGameGuide();
void SaveReferCode();

void SaveIndexTypeTerrain();
/// With the day or night theme.
void SaveIndexRunTerrain();
void SavePointRunTerrain();
void SavePointHeroTerrain();
void SaveCodeRunTerrain();
/// A match's chunk codes, kept apart from those of ordinary runs.
void StaticRunCodeTerrain();

void SaveDataMissions();
void SaveDataChallenge();
void SaveDataMissionsOld();
void SaveDataChallengeOld();

void SaveBonusFacebook();
void SaveCheckInviteFB();
void SaveNetworkNamePlay();
void SaveNetworkNameRoom();
void SaveBonusWinFirst();

// Plain preferences, with no check copy

inline constexpr std::string_view backgroundmusicData = "backgroound";
/// A float here; the effects switch is an integer under the same key.
inline constexpr std::string_view gamesoundData = "Sound";

void SaveMusicData(float value);
void SaveGameSoundData(float value);
float GetMusicData();
float GetGameSoundData();

inline constexpr std::string_view kSkinKey = "SkinCount";
inline constexpr std::string_view SaveUpperClothes = "UpperClothes",
                                  SaveLowerClothes = "LowerClothes", SaveShoes = "Shoes",
                                  SaveHats = "Hats", SaveEyeware = "Eyeware",
                                  SaveGirlOutfit = "GirlOutfit", SaveBoyOutfit = "BoyOutfit",
                                  SaveGirlHat = "GirlHat", SaveBoyHat = "BoyHat";

void SaveUpperClothesData(int number);
void SaveLowerClothesData(int number);
void SaveShoesData(int number);
void SaveHatsData(int number);
void SaveEyewareData(int number);
void SaveGirlClothesData(int number);
void SaveBoyClothesData(int number);
void SaveGirlHatData(int number);
void SaveBoyHatData(int number);

int GetUpperClothesData(bool isExclusive, bool isGirl);
int GetLowerClothesData();
int GetShoesData();
int GetHatsData(bool isExclusive, bool isGirl);
int GetEyewareData();

/// Stores the local time under keys that begin with `firstSave`.
void SaveNewDateTime(std::string_view firstSave);
/// That time; the present where none is stored.
DateTime LoadOldDateTime(std::string_view firstSave);

} // namespace Modules
