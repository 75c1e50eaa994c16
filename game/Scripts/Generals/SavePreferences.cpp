/*
 * Keeps volumes, outfit numbers and timestamps as plain numbers in the preferences, without the
 * check copy of the guarded saves. The volume and outfit setters do not commit; SaveNewDateTime
 * does so itself after writing its parts. LoadOldDateTime puts a time together again from the same
 * table of parts that wrote it.
 */
#include "engine/core/Dates.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/Generals/Save.h"

using engine::CalendarTime;
using engine::preferences;

namespace Modules {
namespace {

// The names are endings of stored keys, so changing one orphans the times already saved. Both
// directions loop over this table, so a part added here is written and read alike.
constexpr std::pair<std::string_view, int CalendarTime::*> kTimeParts[] = {
    {"Year", &CalendarTime::year},     {"Month", &CalendarTime::month},
    {"Day", &CalendarTime::day},       {"Hour", &CalendarTime::hour},
    {"Minute", &CalendarTime::minute}, {"Second", &CalendarTime::second}};

} // namespace

void SaveMusicData(float value) {
    preferences().setFloat(backgroundmusicData, value);
}

void SaveGameSoundData(float value) {
    preferences().setFloat(gamesoundData, value);
}

float GetMusicData() {
    // 1 where nothing is stored.
    return preferences().getFloat(backgroundmusicData, 1);
}

float GetGameSoundData() {
    return preferences().getFloat(gamesoundData, 1);
}

void SaveUpperClothesData(int number) {
    preferences().setInt(SaveUpperClothes, number);
}

void SaveLowerClothesData(int number) {
    preferences().setInt(SaveLowerClothes, number);
}

void SaveShoesData(int number) {
    preferences().setInt(SaveShoes, number);
}

void SaveHatsData(int number) {
    preferences().setInt(SaveHats, number);
}

void SaveEyewareData(int number) {
    preferences().setInt(SaveEyeware, number);
}

void SaveGirlClothesData(int number) {
    preferences().setInt(SaveGirlOutfit, number);
}

void SaveBoyClothesData(int number) {
    preferences().setInt(SaveBoyOutfit, number);
}

void SaveGirlHatData(int number) {
    preferences().setInt(SaveGirlHat, number);
}

void SaveBoyHatData(int number) {
    preferences().setInt(SaveBoyHat, number);
}

int GetLowerClothesData() {
    return preferences().getInt(SaveLowerClothes);
}

int GetShoesData() {
    return preferences().getInt(SaveShoes);
}

int GetEyewareData() {
    return preferences().getInt(SaveEyeware);
}

int GetUpperClothesData(bool isExclusive, bool isGirl) {
    const std::string_view exclusiveKey = isGirl ? SaveGirlOutfit : SaveBoyOutfit;
    // isGirl matters only for an exclusive outfit; the ordinary clothes share one key. An
    // exclusive choice and an ordinary one are thus remembered side by side.
    return preferences().getInt(isExclusive ? exclusiveKey : SaveUpperClothes);
}

int GetHatsData(bool isExclusive, bool isGirl) {
    const std::string_view exclusiveKey = isGirl ? SaveGirlHat : SaveBoyHat;
    return preferences().getInt(isExclusive ? exclusiveKey : SaveHats);
}

void SaveNewDateTime(std::string_view firstSave) {
    // Read once, so that all six parts belong to the same moment even when a minute or a day is
    // just ending.
    const CalendarTime now = engine::toCalendar(Time::localNow());
    // With firstSave "Gift" the keys run from "GiftYear" to "GiftSecond". Two callers must not use
    // the same beginning, or they overwrite each other's time.
    for (const auto& [name, part] : kTimeParts)
        preferences().setInt(fmt::format("{}{}", firstSave, name), now.*part);
    preferences().commit();
}

DateTime LoadOldDateTime(std::string_view firstSave) {
    // Starting from the present gives each missing part a fallback of its own.
    CalendarTime time = engine::toCalendar(Time::localNow());
    // Milliseconds are not stored, and those of the present would make the same saved time differ
    // from one load to the next.
    time.millisecond = 0;
    for (const auto& [name, part] : kTimeParts)
        time.*part = preferences().getInt(fmt::format("{}{}", firstSave, name), time.*part);
    // Edited or mixed parts may form no date at all; the present then stands in.
    return engine::fromCalendar(time).value_or(Time::localNow());
}

} // namespace Modules
