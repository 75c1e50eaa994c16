/*
 * Writes the shared game state to the local store, one key for each value, as text with a check
 * copy beside it. Every function here ends in save, which hands the text to SaveLoadData.
 * LoadDataSave and its helpers read the same keys back, so a key's spelling, a separator or a unit
 * can change only on both sides at once, and even then existing saves lose the value.
 */
#include "game/Scripts/Generals/Save.h"

#include "engine/core/Strings.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Localization/AllLanguages.h"

namespace Modules {
namespace {

// Each call commits by itself unless a Batch is open around it. The text may hold only characters
// the cipher knows, or the value will read back as empty.
template <class T>
void save(std::string_view key, const T& value) {
    SaveLoadData::SaveData(key, fmt::to_string(value), true);
}

} // namespace

void SaveScore() {
    // The cast drops the fraction and keeps the text to plain digits. A large double such as 1e16
    // would be written with a plus sign, which the cipher drops.
    save("SaveScore", std::int64_t(totalScore));
}

void SaveHeadStart() {
    save("SaveHeadStart", totalHeadStart);
}

void SaveScoreBooster() {
    save("SaveScoreBooster", totalScoreBooster);
}

void SaveBodyHero() {
    save("SaveBodyHero", codeHeroUse);
}

void SaveSkisHero() {
    save("SaveSkisHero", codeSkisUse);
}

void SaveListHeroUnlock() {
    // The loader splits at the semicolon, so no code in the list may contain one.
    save("SaveHeroUnlock", engine::join(listHeroUnlock, ";"));
}

void SaveListSkisUnlock() {
    save("SaveSkisUnlock", engine::join(listSkisUnlock, ";"));
}

void SaveLevelRocket() {
    save("SaveLevelRocket", levelUpgradeRocket);
}

void SaveLevelPower() {
    save("SaveLevelPower", levelUpgradePower);
}

void SaveLevelMagnet() {
    save("SaveLevelMagnet", levelUpgradeMagnet);
}

void SaveLevelXPoint() {
    save("SaveLevelXPoint", levelUpgradeXPoint);
}

void SaveLevelCable() {
    save("SaveLevelCable", levelUpgradeCable);
}

void SaveLevelSkis() {
    save("SaveLevelSkis", levelUpgradeSkis);
}

void SaveLevelInvisibility() {
    // loadUpgrades reads exactly this spelling; another one would lose the levels already saved.
    save("SaveLevelInvsibility", levelUpgradeInvisibility);
}

void SaveCheckLanguage() {
    // 1 while the device's language may still be taken over, 0 once loadLanguage has done so.
    save("SaveCheckLanguage", autoCheckLang);
}

void SaveRateGame() {
    save("SaveRateGame", clickRate);
}

void SaveGameGuide() {
    save("SaveGameGuide", gameGuide);
}

void SaveReferCode() {
    save("SaveReferCode", referCode);
}

void SaveIndexTypeTerrain() {
    save("SaveIndexTypeTerrain", indexTypeTerrain);
}

void SavePointRunTerrain() {
    // Stored as whole thousandths: 12.3456 becomes 12346 and reads back as 12.346. The sign is
    // kept, and position handles it.
    save("SavePointRunTerrain", roundToLong(pointRunTerrain * kSavedStepsPerUnit));
}

void SavePointHeroTerrain() {
    save("SavePointHeroTerrain", roundToLong(pointHeroTerrain * kSavedStepsPerUnit));
}

void SaveCodeRunTerrain() {
    save("SaveCodeRunTerrain", listCodeTerrain);
}

void StaticRunCodeTerrain() {
    // The same field as in SaveCodeRunTerrain under another key; loadResumePoint reads only the
    // other one.
    save("SaveStaticCodeRunTerrain", listCodeTerrain);
}

void SaveDataMissions() {
    save("SaveDataMissions", dataMissionsUse);
}

void SaveDataChallenge() {
    save("SaveDataChallenge", dataChallengeUse);
}

void SaveDataMissionsOld() {
    save("SaveDataMissionsOld", dataMissionsOld);
}

void SaveDataChallengeOld() {
    save("SaveDataChallengeOld", dataChallengeOld);
}

void SaveBonusFacebook() {
    save("SaveBonusFacebook", bonusFacebook);
}

void SaveCheckInviteFB() {
    save("SaveCheckInviteFB", coinMaxInvite);
}

void SaveNetworkNamePlay() {
    save("NetworkNamePlay", namePlayOnline);
}

void SaveNetworkNameRoom() {
    save("NetworkNameRoom", nameRoomOnline);
}

void SaveBonusWinFirst() {
    // loadClassic takes the three numbers apart by their place, so the order matters: "1;0;7" is
    // bonusFirst 1, bonusWin 0 and totalWin 7.
    save("SaveBonusWinFirst", fmt::format("{};{};{}", bonusFirst, bonusWin, totalWin));
}

void SaveIndexRunTerrain() {
    const SaveLoadData::Batch batch;
    save("SaveIndexRunTerrain", indexRunTerrain);
    // Stored as the enumerator's number, so reordering GameTheme would change the meaning of
    // existing saves.
    save("GameTheme", int(gameTheme));
}

void SaveSettingValue() {
    const SaveLoadData::Batch batch;
    // Stored as the short code and not as the index, so a saved choice survives a reordering of
    // the list. The index must be valid here, as at checks it.
    save("SaveSetLanguage", AllLanguages::listLangShort.at(size_t(indexLanguage)));
    save("SaveSetVolumeBG", volumeBackground);
    save("SaveSetVolumeAT", volumeAction);
    save("SaveReducedEffect", reducedEffect);
    save("SaveSkyEffect", skyEffect);
    save("SaveSensitivity", valueSensitivity);
    save("SaveCountryEnemy", countryEnemy);
    save("SaveCurvedWorld", curvedWorld);
}

} // namespace Modules
