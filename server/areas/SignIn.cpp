/// The version check, signing in and out, and referrals.

#include "engine/core/Strings.h"
#include "server/http/Router.h"
#include "server/players/Rewards.h"

namespace server {
namespace {

constexpr int kOldestAge = 120;

Json checkVersion(Call& call) {
    // Maintenance outranks an update: while it is on, even a forced update is reported as none, so
    // that the game reads the flag.
    const Settings& settings = call.services.settings;
    // The game looks at the maintenance flag only under this exact message.
    const bool isCurrent = settings.maintenance || settings.update == Update::None;
    call.message = isCurrent ? "No Update available..." : "Update available";
    // Without an update this says OPTIONAL, which does no harm, because the answer then leaves the
    // type empty.
    const char* type = settings.update == Update::Forced ? "FORCE" : "OPTIONAL";
    return {{"current_version", call.text("version")},
            {"buildUrl", call.services.address + "/download"},
            {"underMaintainance", settings.maintenance},
            {"message", call.message},
            {"updateType", isCurrent ? "" : type}};
}

/// Apple may withhold the e-mail address, so its players are known by their Apple id.
std::string identityOf(const Call& call) {
    // The result is the key under which an account is found again, so changing its form would cut
    // players off from their accounts. The prefix keeps an Apple id from ever equalling an e-mail
    // address.
    const std::string type = call.text("loginType");
    require(type == "google" || type == "apple", "This way of signing in is not supported.");
    // An Apple sign-in with a blank id falls through to the address. It then shares its identity
    // with a Google sign-in that uses the same address.
    if (type == "apple" && !engine::trim(call.text("appleId")).empty())
        return "apple:" + call.text("appleId");
    // Capitals and outer spaces are dropped, so that the same address typed differently leads to
    // the same account.
    const std::string email = engine::toLower(engine::trim(call.text("email")));
    require(email.find('@') != std::string::npos, "Please sign in with an e-mail address.");
    return "email:" + email;
}

// The number of games comes from `call.account` and the rest from `row`, so the caller must have
// set the account to the one whose row it passes.
Json profileOf(Call& call, const Json& row) {
    return {{"mobile_no", {{"country_code", ""}, {"number", row["mobile"]}}},
            {"profilepic", call.services.pictureAddress(row["picture"])},
            {"email", row["email"]},
            {"home_address", ""},
            {"total_available_coins", row["coins"]},
            {"total_available_keys", row["keys"]},
            {"total_available_shields", row["shields"]},
            {"total_games_played", call.services.accounts.gamesPlayed(call.account)},
            {"cash_id", row["cash_id"]}};
}

/// The members that the register and auto-login answers have in common.
Json userOf(Call& call, const Json& row) {
    return {{"user_profile", profileOf(call, row)},
            {"powerups",
             {{"magnet", 0},
              {"invisible", 0},
              {"shield", row["shields"]},
              {"blaster", row["blasters"]}}},
            {"_id", row["id"]},
            {"username", row["username"]},
            {"age", row["age"]},
            {"password", ""},
            {"google_id", ""},
            {"apple_id", ""},
            {"otp_verified", false},
            {"email_verified", true},
            {"login_type", row["login_type"]},
            {"is_profile_completed", true}};
}

// Needs `call.account` to be set. The row is read here rather than handed in, so after a
// registration it already holds the welcome goods.
Json signedIn(Call& call, bool wasRegistered) {
    const Json row = call.services.accounts.read(call.account);
    const Json noToken = {{"value", ""}, {"expired_at", ""}};
    Json user = stamped(userOf(call, row), fromStored(row["created"]));
    // These members are in the answers to login and register but not in the one to auto-login,
    // which is why they are not part of userOf.
    user.update({{"otp", {{"value", ""}, {"send_attempts", 0}, {"continuous_false_attempts", 0}}},
                 {"email_token", noToken},
                 {"reset_token", noToken},
                 {"refer_code", row["refer_code"]},
                 {"last_login", toIsoText(call.now)},
                 {"device_id", row["device_id"]},
                 {"is_active", true},
                 {"is_deleted", false}});
    return {{"alreadyRegistered", wasRegistered},
            {"access", "auth"},
            {"token", call.services.accounts.issueToken(call.account)},
            {"users", user}};
}

Json logIn(Call& call) {
    const auto account = call.services.accounts.withIdentity(identityOf(call));
    // An unknown player is not an error: the answer has an empty token and says that nobody is
    // registered. No account is made here; that is left to registerPlayer.
    if (!account)
        return {{"alreadyRegistered", false}, {"access", ""}, {"token", ""}};
    // Login is an open route, so the account has to be set by hand before signedIn reads it.
    call.account = *account;
    return signedIn(call, true);
}

void openAccount(Call& call) {
    Services& services = call.services;
    const auto age = call.number("age");
    // Checked before the account is created. A missing age must not read as a number from 1 to
    // 120, or it would pass.
    require(age >= 1 && age <= kOldestAge, "Please enter your age.");
    // The new id goes into the call at once, because the payment and the messages below are made
    // out to it.
    call.account = services.accounts.create(
        {identityOf(call), call.text("loginType"), call.text("email"), call.text("deviceId"), age});
    const Json& catalogue = services.catalogue["accounts"];
    call.pay(catalogue.at("startingWallet"), "welcome");
    for (const Json& message : catalogue.at("welcomeMessages"))
        services.messages.postToInbox(call.account, message.at("title"), message.at("text"));
}

Json registerPlayer(Call& call) {
    // Registering twice is harmless: a known identity is signed in to its account, without a
    // second welcome payment and without a look at the age.
    const auto existing = call.services.accounts.withIdentity(identityOf(call));
    if (existing)
        call.account = *existing;
    else
        openAccount(call);
    call.services.messages.linkDevice(call.account, call.text("firebase_id"));
    return signedIn(call, existing.has_value());
}

Json autoLogIn(Call& call) {
    Accounts& accounts = call.services.accounts;
    // When no push token is sent, the device linked earlier stays as it is.
    if (const std::string pushToken = call.text("firebase_id"); !pushToken.empty())
        call.services.messages.linkDevice(call.account, pushToken);
    const Json row = accounts.read(call.account);
    Json user = userOf(call, row);
    // The loop changes `user` in place, so 3 blasters become "3". It must come after userOf, which
    // register shares and which has to keep its numbers.
    for (Json& count : user["powerups"])
        count = toText(count); // Numbers at register, texts here.
    const std::string token = accounts.issueToken(call.account, call.request.authorization);
    // There is no "tokens" member yet: indexing creates it as null, and the first push_back turns
    // it into an array.
    user["tokens"].push_back({{"access", "auth"}, {"token", token}, {"_id", call.account}});
    user["is_exclusive_avtar_available"] = row["exclusive_avatar"] != 0;
    return user;
}

Json logOut(Call& call) {
    call.services.accounts.revokeTokens(call.account);
    call.services.messages.linkDevice(call.account, "");
    return Json::object();
}

Json deleteAccount(Call& call) {
    call.services.accounts.remove(call.account);
    return Json::object();
}

/// Pays the owner of the code, and returns the owner's name.
std::string thankReferrer(Call& call, const Json& rules) {
    Services& services = call.services;
    // Codes are matched in capitals, so a player may type one in small letters or with spaces
    // around it.
    const std::string code = engine::toUpper(engine::trim(call.text("refer_code")));
    // A sample code belongs to no account. It yields the name to show, and nobody is paid as its
    // owner.
    if (rules.at("sampleCodes").contains(code))
        return rules.at("sampleCodes").at(code);
    constexpr const char* kInvalid = "This referral code is not valid.";
    const AccountId referrer = required(services.accounts.withReferCode(code), kInvalid);
    // The player's own code is refused with the same words as an unknown one.
    require(referrer != call.account, kInvalid);
    services.wallets.add(referrer, goodsOf(rules.at("referrer")), "referral");
    services.messages.postToInbox(referrer, "Referral",
                                  "A friend joined with your code. Your reward is in your wallet!");
    return services.accounts.read(referrer).at("username");
}

Json earnReferral(Call& call) {
    const Json& rules = call.services.catalogue["accounts"].at("referral");
    // The update both tests and sets the mark. It returns a row the first time and none after
    // that, so a repeat is refused, with no gap between a reading and a writing.
    requireNotDone(!call.services.db
                        .run("UPDATE accounts SET referred = 1 WHERE id = ? AND NOT referred "
                             "RETURNING id",
                             call.account)
                        .empty(),
                   Claims::kAlreadyClaimed);
    // The newcomer is paid before the code is looked up. If thankReferrer then refuses the code,
    // the payment and the mark are undone with it, and the player can try again with another code.
    call.pay(rules.at("newcomer"), "referral");
    return {{"referredUser", thankReferrer(call, rules)},
            {"rewards", rewardList(rules.at("newcomer"), "type")}};
}

Reply downloadPage(Call&) {
    return {"This is Trevanto's local server. The game you have is the one to play.\n"};
}

// Version check, login and register are open, as the game calls them before it has a token. The
// handlers under `api` use `call.account` without setting it, so they depend on the router having
// signed the caller in.
const Area area([](Router& router) {
    router.open("/system/system-settings", checkVersion);
    router.open("/user/login", logIn);
    router.open("/user/register", registerPlayer);
    router.api("POST", "/user/auto-login", autoLogIn);
    router.api("POST", "/user/user-logout", logOut);
    router.api("DELETE", "/user/delete-account", deleteAccount);
    router.api("POST", "/user/referralEarn", earnReferral);
    router.plain("GET", "/download", downloadPage);
});

} // namespace
} // namespace server
