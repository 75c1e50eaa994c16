/// The inbox, the push queue and the announcements.

#include "server/http/Router.h"

namespace server {
namespace {

// Older messages stay in the table but are not sent.
constexpr int kInboxLength = 50;

/// Messages are kept as they were written, and read out in the player's language where they are
/// fixed texts.
Json messageOf(const Call& call, const Json& row, const Wording& words) {
    const std::string id = toText(row["id"]);
    const Json reader = {{"userId", call.account}, {"isViewed", row["viewed"] != 0}, {"_id", id}};
    return stamped({{"_id", id},
                    {"type", "in_app"},
                    {"user_type", "selected"},
                    {"title", words(row["title"])},
                    {"users", Json::array({reader})},
                    {"sentAt", toIsoText(fromStored(row["time"]))},
                    {"message", words.message(textOf(row, "message"))},
                    {"is_sent", true},
                    {"image", ""},
                    {"is_active", true},
                    {"is_deleted", false}},
                   fromStored(row["time"]));
}

// Each row goes out as an entry with the message nested in it, both under the row's id and time.
// The viewed flag appears in both, so they must be filled from the same row.
Json fetch(Call& call) {
    const Wording words = call.words();
    Json list = Json::array();
    for (const Json& row :
         call.services.db.run("SELECT * FROM inbox WHERE account = ? ORDER BY id DESC LIMIT ?",
                              call.account, kInboxLength))
        list.push_back(stamped({{"_id", toText(row["id"])},
                                {"notification_id", Json::array({messageOf(call, row, words)})},
                                {"user_id", call.account},
                                {"is_viewed", row["viewed"] != 0},
                                {"is_deleted", false}},
                               fromStored(row["time"])));
    return list;
}

Json markRead(Call& call) {
    // The account in the condition keeps players to their own messages. The update returns a row
    // even for a message already viewed, so marking it twice succeeds, and an empty result means
    // that the player has no message with this id.
    const Json marked = call.services.db.run(
        "UPDATE inbox SET viewed = 1 WHERE account = ? AND id = ? RETURNING id", call.account,
        call.number("id"));
    require(!marked.empty(), "This message no longer exists.");
    return Json::object();
}

Json markAllRead(Call& call) {
    call.services.db.run("UPDATE inbox SET viewed = 1 WHERE account = ?", call.account);
    return Json::object();
}

// The pushes are looked up by the token in the request; the player's account is not used.
Reply pollPushes(Call& call) {
    return Reply::json(call.services.messages.takePushes(call.request.field("token")));
}

/// Each announcement comes round again, so that its countdown always has time left.
Json announcementOf(const Json& entry, DateTime now, const Wording& words) {
    // The announced start is the end of the current window, so it lies ahead of the clock. With
    // "everyHours" at 24 and 5 hours of the window gone, the countdown shows 19 hours, and at zero
    // the next window begins with a full 24.
    const Window window = Window::around(now, hours(numberOf(entry, "everyHours")));
    return stamped({{"_id", entry.at("id")},
                    {"title", words(entry.at("title"))},
                    {"title_code", entry.at("id")},
                    {"description", words(entry.at("description"))},
                    {"type", entry.at("type")},
                    {"start_time", toIsoText(window.end())},
                    {"is_active", true}},
                   window.start());
}

/// The one answer of the game API whose data is not encrypted.
Reply whatsNew(Call& call) {
    Services& services = call.services;
    // The reader is looked up here from the request's authorization and serves only to choose the
    // language. Without a known reader the list is still sent, with the wording for an empty
    // account id.
    const auto reader = services.accounts.withBearer(call.request.authorization);
    const Wording words = wordingFor(services.catalogue, services.accounts, reader.value_or(""));
    Json list = Json::array();
    for (const Json& entry : services.catalogue["announcements"])
        list.push_back(announcementOf(entry, call.now, words));
    // The envelope of status, message and data is built by hand here, as this handler returns a
    // whole reply and not just its data.
    return Reply::json({{"code", int(kOk)},
                        {"status", "success"},
                        {"message", call.message},
                        {"data", list},
                        {"totalRecords", list.size()}});
}

// Handlers given to api() return only their data as Json, while those given to plain() return a
// complete Reply. A handler that moves from one to the other must change what it returns.
const Area area([](Router& router) {
    router.api("GET", "/notification/fetch", fetch);
    router.api("POST", "/notification/read", markRead);
    router.api("POST", "/notification/mark-all-read", markAllRead);
    router.plain("POST", "/push/poll", pollPushes);
    router.plain("GET", "/whatsnew/whatsnew-list", whatsNew);
});

} // namespace
} // namespace server
