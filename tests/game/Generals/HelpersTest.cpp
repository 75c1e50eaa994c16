/*
 * Checks small helpers of the game that share no fixture: how numbers are written, how often the
 * coin sound may play, and how the player's country is found. The formatting and reply tests call
 * plain functions, while the sound and stored country tests run a world of their own.
 */
#include "engine/audio/Mixer.h"
#include "game/Scripts/AdsManager/Country/GetCountryPlayer.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunRecord.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/Sounds.h"
#include "platform/Device.h"
#include "platform/Geocoding.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

TEST(Formatting, CountersAreCutAndNeverRoundedUp) {
    // Below 10,000 a number is written out, rounded to a whole one, so 9999.6 becomes "10000".
    // From there on two decimals are cut: 12,345 is 12.345K and gives "12.34K", and 999,999 stays
    // short of 1M. Q is the last unit, so it may carry thousands.
    const std::pair<double, const char*> cases[] = {
        {-5, "-5"},           {9999, "9999"},     {9999.6, "10000"},
        {10'000, "10K"},      {12'345, "12.34K"}, {999'999, "999.99K"},
        {1'150'000, "1.15M"}, {2e9, "2B"},        {3.5e18, "3500Q"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Modules::FormatString(value), text);
    // This variant shortens from lower down, where the other still writes 9999 in full.
    EXPECT_EQ(Modules::FormatString1(1999), "1.99K");
}

TEST(Formatting, AScoreIsReportedWithSevenDigits) {
    EXPECT_EQ(toScoreText(1235), "1235");
    EXPECT_EQ(toScoreText(9'999'999), "9999999");
    // Eight digits no longer fit, so the score turns to an exponent with seven, the last one
    // rounded: 1.2345678 becomes 1.234568.
    EXPECT_EQ(toScoreText(12'345'678), "1.234568E+07");
}

TEST(RunSounds, ABurstOfCoinsSoundsTenTimesASecondAtMost) {
    TestWorld game;
    game.spawn("<run-resources/>");
    game.runSeconds(1);
    const Asset<Sound> coin = service<engine::Library>().load<Sound>("EatCoin");
    // Asks for the sound on every frame of one second; the limit lets 9 or 10 through, depending
    // on how its gaps fall on the frames.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        Modules::PlayAudioClipFree(coin, true);
        game.runFrames();
    }
    EXPECT_THAT(service<engine::Mixer>().played().size(), testing::AnyOf(9u, 10u));
}

TEST(Country, OnlyTheCountryOfAGoodRepliesFirstResultCounts) {
    // The town comes first and "country" is the second type of its component, so neither the first
    // short name nor the first type alone will do.
    const auto reply = [](const char* status) {
        return fmt::format("<GeocodeResponse><status>{}</status><result>"
                           "<address_component><short_name>Lyon</short_name><type>locality</type></"
                           "address_component>"
                           "<address_component><short_name>FR</short_name><type>political</"
                           "type><type>country</type></address_component>"
                           "</result></GeocodeResponse>",
                           status);
    };
    EXPECT_EQ(platform::countryOfGeocodingReply(reply("OK")), "FR");
    // The same result is in this reply, so the status alone rules it out.
    EXPECT_EQ(platform::countryOfGeocodingReply(reply("ZERO_RESULTS")), std::nullopt);
    EXPECT_EQ(platform::countryOfGeocodingReply("<status>OK"), std::nullopt);
    // The text "Null" stands for an unknown country, and is stored as such.
    EXPECT_EQ(GetCountryPlayer::ToCountryCode(platform::SystemLanguage::Unknown), "Null");
}

TEST(Country, OnlyAMissingOrUnknownCodeIsGuessedFromTheLanguage) {
    TestWorld game;
    service<platform::Device>() = {"a1b2c3d4", platform::SystemLanguage::English};
    const auto stored = [&] {
        game.spawn("<object><GetCountryPlayer/></object>");
        game.runFrames();
        return SaveLoadData::LoadData(GetCountryPlayer::nameVarCodeCountry, true);
    };
    for (const char* before : {"", "Null"}) {
        SaveLoadData::SaveData(GetCountryPlayer::nameVarCodeCountry, before, true);
        EXPECT_EQ(stored(), "US") << before;
    }
    // The device still speaks English, so a fresh guess would give "US"; a known code has to
    // survive it.
    SaveLoadData::SaveData(GetCountryPlayer::nameVarCodeCountry, "FR", true);
    EXPECT_EQ(stored(), "FR");
}

} // namespace
