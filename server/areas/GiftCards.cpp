/// Gift cards of invented brands, and the wall of sample winners.

#include "engine/core/Strings.h"
#include "server/http/Router.h"

namespace server {
namespace {

constexpr size_t kCodeBytes = 4;
constexpr days kCardLasts(365);
// Shown as the description of a claimed card, and as the whole text of the page that the cards'
// "redeemUrl" leads to.
constexpr const char* kSmallPrint = "A sample card: it has no value and no shop takes it.";

Json list(Call& call) {
    const Wording words = call.words();
    Json cards = Json::array();
    for (const Json& card : call.services.catalogue["giftCards"])
        cards.push_back({{"_id", card.at("id")},
                         {"giftCard_image", call.services.pictureAddress(card.at("picture"))},
                         {"giftCard_title", card.at("title")},
                         {"giftCard_subTitle", words(card.at("subTitle"))},
                         {"giftCard_cost", card.at("price")},
                         {"watchAdds", card.at("ads")},
                         {"qrCode", ""}});
    return call.paged("giftCardList", cards);
}

/// The card with those codes that its "details" ask for.
Json issued(Json card) {
    const Json details = card.at("details");
    // Gives the value if the card's "details" name it, else an empty text. All four members are
    // thus set on each card, which detailsOf needs, as at() throws on a missing one. A card that
    // asks for "code" and "pin" gets an empty "cardNo" and "qr".
    const auto when = [&](const char* detail, const std::string& value) {
        return std::ranges::find(details, detail) != details.end() ? value : "";
    };
    card["code"] = when("code", "SAMPLE-" + engine::toUpper(randomHex(kCodeBytes)));
    card["pin"] = when("pin", "0000");
    card["cardNo"] = when("number", "0000 1111 2222 3333");
    // The name of a picture, which detailsOf turns into an address.
    card["qr"] = when("qr", "cards/code");
    return card;
}

/// Addresses are made at each reply, as the server's port may change between starts.
Json detailsOf(const Services& services, const Json& card, const Wording& words) {
    return {{"giftCard_title", card.at("title")},
            {"giftCard_subTitle", words(card.at("subTitle"))},
            {"code", card.at("code")},
            {"pin", card.at("pin")},
            {"cardNo", card.at("cardNo")},
            {"redeemUrl", services.address + "/redeem"},
            {"giftCard_image", services.pictureAddress(card.at("picture"))},
            {"qrCode", services.pictureAddress(card.at("qr"))}};
}

// Issues the card, records the day's claim, takes the price, then stores the card. The code is
// random and made only once, so the reply and the stored text must come from the same `card`.
Json claim(Call& call) {
    Services& services = call.services;
    const Json card =
        issued(entryWithId(services.catalogue["giftCards"], call.text("giftCard_id")));
    // Each card is sold to a player once a day, so a repeated request never charges twice.
    claimOnly([&] {
        // Counts from the start of the current one-day window, not from 24 hours back. A card
        // bought late in one window can be bought again early in the next.
        call.claimOnce(textOf(card, "id"), Window::around(call.now, days(1)).start(),
                       "You already got this card today. Come back tomorrow!");
    });
    services.wallets.spend(call.account, card.at("price"), "gift card");
    // The whole card is kept as text, with its code and its catalogue entry as it is now, so the
    // history still shows it after the catalogue changes.
    services.db.run("INSERT INTO gift_cards (account, card, time) VALUES (?, ?, ?)", call.account,
                    toText(card), toStored(call.now));

    const Wording words = call.words();
    Json details = detailsOf(services, card, words);
    // The reply to a claim says more than a line of the history: the titles under a second pair of
    // names, the small print and the expiry date. The expiry is worked out for this reply and is
    // not stored with the card.
    details.update({{"title", card.at("title")},
                    {"subTitle", words(card.at("subTitle"))},
                    {"description", words(kSmallPrint)},
                    {"expire_date", toIsoText(call.now + kCardLasts)}});
    return details;
}

Json history(Call& call) {
    const Wording words = call.words();
    Json cards = Json::array();
    // The newest card comes first. Each is read back from its stored text, while its addresses and
    // translated texts are made anew.
    for (const Json& row : call.services.db.run(
             "SELECT card FROM gift_cards WHERE account = ? ORDER BY id DESC", call.account))
        cards.push_back(detailsOf(call.services, Json::parse(textOf(row, "card")), words));
    return cards;
}

// Here `daysAgo` is the winner's place in the list, from 0, and picks the rival, the theme and the
// date. With 5 themes, the winner at place 6 takes the theme at index 1 and a date 7 days back.
// The dates move along with the clock, so the first win is always one day old.
Json winnerOf(Call& call, const Json& winner, int daysAgo) {
    Services& services = call.services;
    // The rivals do not repeat as the themes do. The catalogue needs at least as many rivals as
    // winners, as at() throws past the end.
    const Json& rival = services.catalogue["rivals"].at(size_t(daysAgo));
    const Json& themes = services.catalogue["contests"].at("themes");
    const Json& theme = themes.at(size_t(daysAgo) % themes.size());
    const DateTime date = call.now - days(daysAgo + 1);
    const Wording words = call.words();
    return stamped({{"_id", "winner-" + textOf(rival, "name")},
                    {"realName", rival.at("name")},
                    {"username", rival.at("name")},
                    {"country", words(winner.at("country"))},
                    {"city", winner.at("city")},
                    {"eventName", words(theme.at("title"))},
                    {"userProfile", services.pictureAddress(rival.at("picture"))},
                    {"prizeImage", services.pictureAddress(theme.at("picture"))},
                    {"winningDate", toIsoText(date)},
                    {"is_active", true},
                    {"description", words(winner.at("says"))}},
                   date);
}

/// The catalogue's winners take the rivals' names and the contests' prizes in order.
Json winners(Call& call) {
    Json list = Json::array();
    for (const Json& winner : call.services.catalogue["winners"])
        list.push_back(winnerOf(call, winner, int(list.size())));
    return call.paged("winnerList", list);
}

const Area area([](Router& router) {
    router.api("POST", "/giftCard/giftCard-list-new", list);
    router.api("POST", "/giftCard/claim-giftCard-new", claim);
    router.api("GET", "/giftCard/giftCard-history", history);
    router.api("POST", "/winnerWall/winner-list", winners);
    router.plain("GET", "/redeem", [](Call&) { return Reply{kSmallPrint}; });
});

} // namespace
} // namespace server
