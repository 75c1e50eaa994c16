/*
 * Stores a country code in two stages, a quick guess and then a slower lookup. onStart fills an
 * empty or "Null" entry from the device's language, so a code is there before any waiting begins.
 * It then starts a routine that waits for the location service, sends the position to the
 * geocoder, and overwrites the entry if the reply names a country. If any step of the lookup
 * fails, the entry stays as it was.
 */
#include "game/Scripts/AdsManager/Country/GetCountryPlayer.h"

#include "engine/content/Register.h"
#include "engine/scene/Network.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "platform/Geocoding.h"
#include "platform/Settings.h"

using platform::Location;
using platform::SystemLanguage;

namespace {

using enum SystemLanguage;

// Also a stored value: onStart treats it like an empty entry and guesses again at the next start.
constexpr std::string_view kNoCountry = "Null";
// One try lasts a second, so the wait for a position ends after about 20 seconds.
constexpr int kLocationTries = 20;

// Several of these are not the country's real code, but the score server's tables are filed by
// them.
constexpr std::pair<SystemLanguage, std::string_view> COUTRY_CODES[] = {{Afrikaans, "ZA"},
                                                                        {Arabic, "SA"},
                                                                        {Basque, "US"},
                                                                        {Belarusian, "BY"},
                                                                        {Bulgarian, "BJ"},
                                                                        {Catalan, "ES"},
                                                                        {Chinese, "CN"},
                                                                        {Czech, "HK"},
                                                                        {Danish, "DK"},
                                                                        {Dutch, "BE"},
                                                                        {English, "US"},
                                                                        {Estonian, "EE"},
                                                                        {Faroese, "FU"},
                                                                        {Finnish, "FI"},
                                                                        {French, "FR"},
                                                                        {German, "DE"},
                                                                        {Greek, "JR"},
                                                                        {Hebrew, "IL"},
                                                                        {Hungarian, "HU"},
                                                                        {Icelandic, "IS"},
                                                                        {Indonesian, "ID"},
                                                                        {Italian, "IT"},
                                                                        {Japanese, "JP"},
                                                                        {Korean, "KR"},
                                                                        {Latvian, "LV"},
                                                                        {Lithuanian, "LT"},
                                                                        {Norwegian, "NO"},
                                                                        {Polish, "PL"},
                                                                        {Portuguese, "PT"},
                                                                        {Romanian, "RO"},
                                                                        {Russian, "RU"},
                                                                        {SerboCroatian, "SP"},
                                                                        {Slovak, "SK"},
                                                                        {Slovenian, "SI"},
                                                                        {Spanish, "ES"},
                                                                        {Swedish, "SE"},
                                                                        {Thai, "TH"},
                                                                        {Turkish, "TR"},
                                                                        {Ukrainian, "UA"},
                                                                        {Vietnamese, "VN"},
                                                                        {ChineseSimplified, "CN"},
                                                                        {ChineseTraditional, "CN"}};

// Both stages write through here, to the same key that onStart reads.
void storeCountry(std::string_view code) {
    SaveLoadData::SaveData(GetCountryPlayer::nameVarCodeCountry, code, true);
}

} // namespace

COMPONENT(GetCountryPlayer, Component) {}

// Takes the first row that matches, so English gives "US" and a language without a row gives
// "Null". The returned view points at a string literal and stays valid.
std::string_view GetCountryPlayer::ToCountryCode(SystemLanguage language) {
    for (const auto& [known, code] : COUTRY_CODES)
        if (known == language)
            return code;
    return kNoCountry;
}

void GetCountryPlayer::onStart() {
    const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // A real code is left alone, so a country found by position in an earlier session is not
    // replaced by the language guess at the next start.
    if (stored.empty() || stored == kNoCountry)
        storeCountry(ToCountryCode(service<platform::Device>().language));

    // Looked up as a pointer because the location service may be absent. The lookup also needs the
    // user's permission and a configured geocoder, and without any one of these the stored code
    // stands. It doesn't depend on what is stored, so it runs again on each start and can replace
    // an earlier country.
    const Location* location = world().findService<Location>();
    if (location && location->isEnabledByUser() && !settings().web.geocoder.empty())
        start(lookUpLocation());
}

// Runs as a coroutine, so the waiting doesn't hold up the frame. onStart has already checked that
// the service exists.
Routine GetCountryPlayer::lookUpLocation() {
    using enum Location::Status;
    auto& location = service<Location>();
    location.start();
    // Ends as soon as the status leaves Initializing, whether that means success or failure, or
    // when the tries run out.
    for (int tries = kLocationTries; location.status() == Initializing && tries > 0; --tries)
        co_await waitSeconds(1);
    // Still Initializing here means that the wait timed out, so both that and Failed skip the
    // request.
    if (location.status() != Initializing && location.status() != Failed) {
        // Captures nothing, because the routine may have finished by the time the reply arrives. A
        // code is stored if the body yields one and the reply is also a success; otherwise the
        // earlier entry is kept.
        const auto onReply = [](const engine::HttpResponse& reply) {
            if (const auto code = platform::countryOfGeocodingReply(reply.body); code && reply.ok())
                storeCountry(*code);
        };
        // The last position is read here, while the URL is being built and before the service is
        // stopped.
        engine::network().send(
            {platform::geocodingUrl(settings().web.geocoder, location.lastPosition())},
            {this, onReply});
    }
    // Reached after a timeout or a failure as well, so the service started above doesn't keep
    // running. It doesn't wait for the geocoder's reply.
    location.stop();
}
