/// Editing the profile, and what the game reports about the player.

#include "engine/core/Strings.h"
#include "server/areas/Challenges.h"
#include "server/core/Png.h"
#include "server/http/Router.h"

namespace server {
namespace {

// Counted in bytes, unlike the name's limit, which counts characters.
constexpr size_t kLongestField = 128;
// The refusal in checkName spells this number out, so the two change together.
constexpr int kLongestName = 24;
constexpr unsigned kLargestPictureSide = 1024;
constexpr size_t kPictureNameBytes = 12;

/// The form's field, or the stored `column` when the form leaves it out.
std::string editedField(const Call& call, const char* name, const Json& row, const char* column) {
    // Leaving a field out keeps the stored value, while sending it empty gives an empty text. That
    // is how a number or cash id can be cleared.
    if (!call.request.fields.contains(name))
        return row[column];
    const std::string text(engine::trim(call.request.field(name)));
    // The bytes are compared as unsigned, or the bytes of accented letters could count as negative
    // and be refused as control characters.
    require(text.size() <= kLongestField &&
                std::ranges::none_of(text, [](unsigned char c) { return c < ' '; }),
            "One of the fields is too long or holds a line break.");
    return text;
}

void checkName(const Call& call, const std::string& name) {
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx. Counting the others
    // counts characters: "Zoë" takes 4 bytes but has a length of 3.
    const auto startsLetter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto length = std::ranges::count_if(name, startsLetter);
    require(length >= 1 && length <= kLongestName, "A name needs 1 to 24 letters.");
    // A name that nobody has falls back to the caller's own id and passes, as does the name the
    // caller already has. Another player's id fails.
    require(call.services.accounts.withName(name).value_or(call.account) == call.account,
            "This name is already taken.");
}

void saveFields(Call& call) {
    const Json row = call.services.accounts.read(call.account);
    const std::string name = editedField(call, "username", row, "username");
    const std::string email = editedField(call, "email", row, "email");
    checkName(call, name);
    // An unchanged address passes even without an "@", since a player known by an Apple id may
    // have none stored and must still be able to edit the rest.
    require(email == textOf(row, "email") || email.find('@') != std::string::npos,
            "This is not an e-mail address.");
    // The remaining two fields are checked while the arguments are built, so a bad one refuses the
    // request before the update runs.
    call.services.db.run(
        "UPDATE accounts SET username = ?, email = ?, mobile = ?, cash_id = ? WHERE id = ?", name,
        email, editedField(call, "number", row, "mobile"),
        editedField(call, "cashId", row, "cash_id"), call.account);
}

/// Each upload gets a new name, as the game caches pictures by their address.
void savePicture(Call& call, const std::string& bytes) {
    // What gets stored is the rewritten picture, not the bytes that were sent.
    const std::string png =
        required(rewrittenPng(bytes, kLargestPictureSide), "This picture cannot be used.");
    // Hex digits and a slash are among the characters that nameIn in Pictures.cpp accepts; a dash
    // or a dot in the name would make the picture unreachable.
    const std::string name = "uploads/" + randomHex(kPictureNameBytes);
    call.services.db.run("REPLACE INTO uploads VALUES (?, ?, ?)", call.account, name,
                         engine::toBase64(png));
    call.services.db.run("UPDATE accounts SET picture = ? WHERE id = ?", name, call.account);
}

Json edit(Call& call) {
    saveFields(call);
    if (const std::string image = call.request.field("image"); !image.empty())
        savePicture(call, image);
    // Read again after both updates, so that the answer shows the trimmed texts and the new
    // picture's address.
    const Json row = call.services.accounts.read(call.account);
    call.message = call.words()("Profile updated successfully");
    return {{"profilepic", call.services.pictureAddress(row["picture"])},
            {"username", row["username"]},
            {"email", row["email"]},
            {"country_code", ""},
            {"number", row["mobile"]},
            {"cash_id", row["cash_id"]},
            {"total_available_coins", row["coins"]},
            {"total_games_played", call.services.accounts.gamesPlayed(call.account)}};
}

Json profile(Call& call) {
    return {{"data", {{"achievementData", collectedAchievements(call)}}}};
}

/// The game reports its language before anyone has signed in, so this succeeds without a token.
Json track(Call& call) {
    // No valid token means no account, and the report is then dropped without an error. With one,
    // a language takes precedence; otherwise the first key of the body decides, and the test for
    // an empty body must come before that key is read.
    const auto account = call.services.accounts.withBearer(call.request.authorization);
    if (account && call.body.contains("language"))
        call.services.db.run("UPDATE accounts SET language = ? WHERE id = ?", call.text("language"),
                             *account);
    else if (account && !call.body.empty() && call.body.begin().key().starts_with("follow_on_"))
        call.services.db.run("UPDATE accounts SET followed = 1 WHERE id = ?", *account);
    return Json::object();
}

const Area area([](Router& router) {
    router.api("PUT", "/user/edit-profile", edit);
    router.api("GET", "/user/profile", profile);
    router.open("/user/user-track", track);
});

} // namespace
} // namespace server
