/*
 * Fills the shared game state from the local store when LoadDataSave runs. The small readers at
 * the top turn guarded text into strings, numbers, positions and lists, each with a fallback for
 * what is missing or fails its check; the load functions below them apply these to one group of
 * fields each. Loading also writes: it may take over the device's language, drop an outdated
 * resume point and store a shield count. The order of the groups matters, because saving a setting
 * writes whatever the fields hold at that moment.
 */
#include "engine/core/Strings.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/AdsManager/Country/GetCountryPlayer.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Localization/AllLanguages.h"

using engine::preferences;

namespace Modules {
namespace {

constexpr int kStartingKeys = 3;
constexpr int kDefaultSensitivity = 60;
constexpr int kOnlineNameCount = 1000;

// LoadData gives an empty text both for a missing value and for one that fails its check, so the
// two share the fallback. A value that was saved empty gets it too.
std::string text(std::string_view key, std::string_view fallback = {}) {
    const std::string value = SaveLoadData::LoadData(key, true);
    return value.empty() ? std::string(fallback) : value;
}

// The type of the fallback sets the type of the result, unless it is named. A stored "0" is a
// value and does not bring in the fallback.
template <class T = int>
T number(std::string_view key, T fallback = 0) {
    const std::string value = text(key);
    return value.empty() ? fallback : T(LongParseFast(value));
}

float position(std::string_view key) {
    const std::string value = text(key);
    // The sign is taken off before the digits are parsed and put back afterwards: "-1500" gives
    // 1500 steps, then -1500, then -1.5 units. In substr the bool counts as 0 or 1 characters to
    // skip.
    const bool isNegative = value.starts_with('-');
    const std::int64_t steps = LongParseFast(value.substr(isNegative));
    return float(isNegative ? -steps : steps) / kSavedStepsPerUnit;
}

std::vector<std::string> list(std::string_view key, std::string_view fallback) {
    const std::string value = text(key, fallback);
    const std::vector<std::string_view> entries = engine::split(value, ';');
    // The entries are views into value, which ends with this function, so they are copied into
    // strings here.
    return {entries.begin(), entries.end()};
}

// A made-up name is not stored here, so it can differ at each load until one is saved.
std::string onlineName(std::string_view key, std::string_view prefix) {
    const std::string name = engine::replaceAll(text(key), " ", "");
    return name.empty() ? fmt::format("{}{}", prefix, Random::range(0, kOnlineNameCount)) : name;
}

void loadWallet() {
    // The fallback is the score already in memory, so a missing entry does not reset it to 0.
    totalScore = double(number("SaveScore", std::int64_t(totalScore)));
    totalHeadStart = number("SaveHeadStart");
    totalScoreBooster = number("SaveScoreBooster");
    SaveLoadData::SaveData("SaveSkis", "10", true);
    // Coins, keys and shields that came from the server must not be overwritten by local values.
    // The score and the boosters above are local in either case.
    if (isWalletFromServer)
        return;
    totalCoin = number<std::int64_t>("SaveCoin");
    totalKey = number<std::int64_t>("SaveKey", kStartingKeys);
    totalShields = number<std::int64_t>("SaveSkis");
    Log::info("DataSkis:{}", totalShields);
}

void loadHero() {
    codeHeroUse = text("SaveBodyHero", "1");
    codeSkisUse = text("SaveSkisHero", "001");
    listHeroUnlock = list("SaveHeroUnlock", "001");
    listSkisUnlock = list("SaveSkisUnlock", "001");
    // A plain preference without a check copy, so it bypasses text and number.
    currentSkin = preferences().getInt(kSkinKey);
}

// Magnet, invisibility and skis start at level 1, the other upgrades at 0.
void loadUpgrades() {
    levelUpgradeRocket = number("SaveLevelRocket");
    levelUpgradePower = number("SaveLevelPower");
    levelUpgradeMagnet = number("SaveLevelMagnet", 1);
    levelUpgradeInvisibility = number("SaveLevelInvsibility", 1);
    levelUpgradeXPoint = number("SaveLevelXPoint");
    levelUpgradeCable = number("SaveLevelCable");
    levelUpgradeSkis = number("SaveLevelSkis", 1);
}

void loadOptions() {
    volumeBackground = number("SaveSetVolumeBG", 1);
    volumeAction = number("SaveSetVolumeAT", 1);
    reducedEffect = number("SaveReducedEffect");
    valueSensitivity = number("SaveSensitivity", kDefaultSensitivity);
    countryEnemy = number("SaveCountryEnemy", 1);
    curvedWorld = number("SaveCurvedWorld", 1);
    clickRate = number("SaveRateGame");
}

/// After loadOptions, because taking over the device's language saves every option.
void loadLanguage() {
    autoCheckLang = number("SaveCheckLanguage", 1);
    const std::optional<int> ofDevice = AllLanguages::indexOf(
        GetCountryPlayer::ToCountryCode(service<platform::Device>().language));
    // The device's language is taken over once. If the game does not have it, autoCheckLang stays
    // 1 and the next load tries again; meanwhile the saved code applies, or "EN", or the first
    // language if the code is unknown.
    if (autoCheckLang == 1 && ofDevice) {
        indexLanguage = *ofDevice;
        // Set before the save, which writes the field's present value.
        autoCheckLang = 0;
        SaveCheckLanguage();
        SaveSettingValue();
    } else {
        indexLanguage = AllLanguages::indexOf(text("SaveSetLanguage", "EN")).value_or(0);
    }
}

void discardOutdatedResumePoint() {
    if (preferences().getInt("SaveVersionCode") == versionCode)
        return;
    // Recorded along with the deletions, so that progress saved from now on survives the next
    // load. The batch in LoadDataSave commits both together.
    preferences().setInt("SaveVersionCode", versionCode);
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain",
                            "SaveCodeRunTerrain"})
        SaveLoadData::DeleteVar(key);
}

void loadResumePoint() {
    // Must come before the reads, so that deleted entries yield 0 or an empty text.
    discardOutdatedResumePoint();
    indexTypeTerrain = number("SaveIndexTypeTerrain");
    Log::info("indexScenesNow save: {}", indexTypeTerrain);
    gameTheme = GameTheme(number("GameTheme"));
    Log::info("game theme: {}", nameOf(gameTheme));
    indexRunTerrain = number("SaveIndexRunTerrain");
    pointRunTerrain = position("SavePointRunTerrain");
    pointHeroTerrain = position("SavePointHeroTerrain");
    listCodeTerrain = text("SaveCodeRunTerrain");
}

void loadProgress() {
    // In a match gameGuide keeps the value it has. Otherwise a missing or rejected entry means
    // that the tutorial is still to do.
    if (!isMultiPlayer)
        gameGuide = text("SaveGameGuide", "YES");
    dataMissionsUse = text("SaveDataMissions");
    dataChallengeUse = text("SaveDataChallenge");
    dataMissionsOld = text("SaveDataMissionsOld");
    dataChallengeOld = text("SaveDataChallengeOld");
    referCode = text("SaveReferCode");
}

void loadClassic() {
    bonusFacebook = text("SaveBonusFacebook", "No");
    coinMaxInvite = number("SaveCheckInviteFB");
    if (fbName == "Null")
        fbName = AllLanguages::topNoName.now();
    namePlayOnline = onlineName("NetworkNamePlay", "Play");
    nameRoomOnline = onlineName("NetworkNameRoom", "Room");

    std::vector<std::string> bonuses = list("SaveBonusWinFirst", "0;0;0");
    // A stored text may have fewer parts than three; the missing ones become empty strings, which
    // keeps the three indexes below valid. Further parts are cut off.
    bonuses.resize(3);
    bonusFirst = IntParseFast(bonuses[0]);
    bonusWin = IntParseFast(bonuses[1]);
    totalWin = IntParseFast(bonuses[2]);
}

} // namespace

void LoadDataSave() {
    // Holds back the commits of all saves made while loading until every group has been read.
    const SaveLoadData::Batch batch;
    loadWallet();
    loadHero();
    loadUpgrades();
    loadOptions();
    loadLanguage();
    loadResumePoint();
    loadProgress();
    loadClassic();
}

} // namespace Modules
