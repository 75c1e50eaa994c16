/*
 * Talks to the classic score server with URL-encoded forms and reads its plain-text replies. The
 * three public requests all go through post, which adds the table name, and each wraps the
 * caller's callback in one that first interprets the response. Failed fetches still call back,
 * with no rows or an empty text, while postBestScore stays silent unless the server confirms.
 */
#include "game/Scripts/OtherPage/ScoreServer.h"

#include "engine/core/Strings.h"
#include "engine/scene/Network.h"
#include "game/Scripts/AdsManager/Country/GetCountryPlayer.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/Wallet.h"
#include "platform/Device.h"
#include "platform/Settings.h"

#include <ranges>

using engine::FormField, engine::HttpResponse, std::to_string;

namespace ScoreServer {
namespace {

// Sent as the limit of a request, and enforced again by parseRows if the server sends more.
constexpr size_t kListLength = 30;

// Empty values travel as the word "Null", the same word that Row::hasPicture takes for no picture.
std::string orNull(const std::string& text) {
    return text.empty() ? "Null" : text;
}

FormField countryField() {
    return {"country", orNull(SaveLoadData::LoadData(GetCountryPlayer::nameVarCodeCountry, true))};
}

void post(const std::string& link, std::vector<FormField> fields, Callback<HttpResponse&> onReply) {
    fields.insert(fields.begin(), {"table", settings().classic.table});
    engine::HttpRequest request{.url = link, .method = "POST"};
    request.setUrlEncodedForm(fields);
    engine::network().send(std::move(request), std::move(onReply));
}

/// A row needs a name, a picture and a whole number for its score.
bool isReadable(const std::vector<std::string>& fields) {
    // The size is checked first, since fields[2] exists only in a line of three or more.
    return fields.size() >= 3 && engine::parseNumber<std::int64_t>(engine::trim(fields[2]));
}

const std::string& linkOf(List list) {
    const ClassicServer& server = settings().classic;
    return list == List::Country ? server.linkGetCountry
           : list == List::World ? server.linkGet
                                 : server.linkGetDataMultiplayer;
}

} // namespace

void postBestScore(const Callback<>& onStored) {
    using namespace Modules;
    const std::string device = orNull(service<platform::Device>().uniqueId);
    // The match counters are kept here, as nothing was sent.
    if (device == "Null")
        return onStored();
    // Any reply but "Done" leaves the counters as they are, so the next post carries them again.
    const auto onReply = [onStored](const HttpResponse& response) {
        if (response.body != "Done")
            return;
        winNow = loseNow = failNow = 0;
        onStored();
    };
    // The reply callback gets the same owner as the caller's own callback.
    post(settings().classic.linkPost,
         {{"idUser", device},
          {"name", fbName},
          {"avatar", orNull(fbLinkAvatar)},
          {"score", to_string(std::int64_t(totalScore))},
          countryField(),
          {"win", to_string(winNow)},
          {"lose", to_string(loseNow)},
          {"fail", to_string(failNow)}},
         {&*onStored.owner(), onReply});
}

void fetch(List list, const Callback<const std::vector<Row>&>& onRows) {
    std::vector<FormField> fields{{"limit", to_string(kListLength)}};
    if (list == List::Country)
        fields.push_back(countryField());
    const auto onReply = [onRows](const HttpResponse& response) {
        onRows(parseRows(response.ok() ? response.body : ""));
    };
    post(linkOf(list), fields, {&*onRows.owner(), onReply});
}

void fetchOffer(const std::string& link, const Callback<const std::string&>& onOffer) {
    const auto onReply = [onOffer](const HttpResponse& response) {
        onOffer(response.ok() ? response.body : "");
    };
    post(link, {}, {&*onOffer.owner(), onReply});
}

// A line holds name, picture and score: "Ann;Null; 120" gives the score "120" without its space,
// while "Ann;120" is dropped for want of a third field. Further fields are ignored, and so are
// good lines after the thirtieth.
std::vector<Row> parseRows(std::string_view text) {
    std::vector<Row> rows;
    for (const auto line : std::views::split(text, '\n')) {
        std::vector<std::string> fields;
        for (const auto field : std::views::split(line, ';'))
            fields.emplace_back(field.begin(), field.end());
        if (isReadable(fields) && rows.size() < kListLength)
            rows.push_back({fields[0], fields[1], std::string(engine::trim(fields[2]))});
    }
    return rows;
}

} // namespace ScoreServer
