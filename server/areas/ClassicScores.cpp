/// The classic score server: form posts without a token, answered in lines of ";"-separated text.
/// It has one table, so the "table" field of a request is not read.

#include "engine/core/Strings.h"
#include "server/http/Router.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr size_t kLongestField = 256;
constexpr std::int64_t kLongestList = 100;
constexpr hours kOfferLasts(1);

/// A field as it can be stored: unable to break a line of a list apart.
std::string cleanField(const Call& call, const char* name) {
    std::string text = call.request.field(name).substr(0, kLongestField);
    std::erase_if(text, [](unsigned char c) { return c == ';' || c < ' '; });
    return text;
}

std::optional<int> countField(const Call& call, const char* name) {
    const auto count = engine::parseNumber<std::int64_t>(call.request.field(name));
    if (!count || *count < 0)
        return std::nullopt;
    return int(std::min<std::int64_t>(*count, INT32_MAX));
}

/// The match counters count from the last post that was answered "Done", so they add up.
Reply postScore(Call& call) {
    const auto score = countField(call, "score");
    if (!score || cleanField(call, "idUser").empty())
        return {"Error"};
    call.services.db.run(
        "INSERT INTO classic_scores VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT DO UPDATE"
        " SET name = ?2, avatar = ?3, country = ?4, score = max(score, ?5), wins = wins + ?6,"
        " losses = losses + ?7, fails = fails + ?8",
        cleanField(call, "idUser"), cleanField(call, "name"), cleanField(call, "avatar"),
        cleanField(call, "country"), *score, countField(call, "win").value_or(0),
        countField(call, "lose").value_or(0), countField(call, "fail").value_or(0));
    return {"Done"};
}

/// Rivals marked "local" are everybody's compatriots, so that no country's list is empty.
std::vector<Json> rowsIn(Call& call, const std::optional<std::string>& country) {
    std::vector<Json> rows = call.services.db.run(
        "SELECT * FROM classic_scores WHERE ? OR country = ?", !country, country.value_or(""));
    for (const Json& rival : call.services.catalogue["rivals"])
        if (!country || rival.value("local", false))
            rows.push_back({{"name", rival.at("name")},
                            {"avatar", call.services.pictureAddress(rival.at("picture"))},
                            {"score", rival.at("best")},
                            {"wins", rival.at("wins")}});
    return rows;
}

Reply topList(const Call& call, std::vector<Json> rows, const char* column) {
    std::ranges::sort(rows, {}, [&](const Json& row) {
        return std::pair(-numberOf(row, column), textOf(row, "name"));
    });
    const std::int64_t limit = countField(call, "limit").value_or(kLongestList);
    rows.resize(size_t(std::min({limit, kLongestList, std::ssize(rows)})));
    std::string text;
    for (const Json& row : rows)
        text += fmt::format("{};{};{}\n", textOf(row, "name"), textOf(row, "avatar"),
                            numberOf(row, column));
    return {text.empty() ? "null" : text};
}

Reply worldList(Call& call) {
    return topList(call, rowsIn(call, std::nullopt), "score");
}

Reply countryList(Call& call) {
    return topList(call, rowsIn(call, cleanField(call, "country")), "score");
}

Reply multiplayerList(Call& call) {
    return topList(call, rowsIn(call, std::nullopt), "wins");
}

/// The leading window number makes an offer that comes round again differ from the one that the
/// player has completed.
Reply offer(Call& call, const char* kind) {
    const Json& offers = call.services.catalogue["classic"].at(kind);
    const size_t window = size_t(Window::around(call.now, kOfferLasts).number);
    return {fmt::format("{};{};{}", window, kind,
                        offers.at(window % offers.size()).get<std::string>())};
}

const Area area([](Router& router) {
    router.plain("POST", "/classic/PostScore.php", postScore);
    router.plain("POST", "/classic/GetScores.php", worldList);
    router.plain("POST", "/classic/GetCountry.php", countryList);
    router.plain("POST", "/classic/GetMultiplayer.php", multiplayerList);
    router.plain("POST", "/classic/GetMissions.php",
                 [](Call& call) { return offer(call, "missions"); });
    router.plain("POST", "/classic/GetChallenge.php",
                 [](Call& call) { return offer(call, "challenges"); });
});

} // namespace
} // namespace server
