/*
 * Stores what the server says of the player's wallet, profile and token in Modules and GameData. A
 * refresh gets its number as it is sent; its reply is opened, checked for the four totals, and
 * stored only if nothing sent later has been stored already. A registration skips the numbering
 * and stores its totals directly. Storing the profile touches neither the totals nor the token, so
 * it is a separate call.
 */
#include "game/GlobalScript/Account.h"

#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"

namespace Trevanto {
namespace {

/// Replies can overtake each other, and a late one must not bring older totals back.
struct Refreshes {
    int sent = 0;
    int newestStored = 0;
};

void storeTotals(const UserProfile& profile, const Powerups& powerups) {
    Modules::totalCoin = profile.total_available_coins;
    Modules::totalKey = Modules::TotalKeysWhileLogin = profile.total_available_keys;
    Modules::totalShields = Modules::TotalShieldsWhileLogin = powerups.shield;
    Modules::totalBlaster = powerups.blaster;
    Modules::isWalletFromServer = true;
    Modules::SaveCoin();
    Modules::SaveSkis();
    Modules::SaveKey();
    showWalletAgain();
}

// With refreshes 1 and 2 on their way and 2 answered first, reply 1 finds the newest at 2 and is
// dropped whole, token included. An equal number passes.
void storeRefresh(const AutoLoginMainData& data, int number) {
    int& newest = service<Refreshes>().newestStored;
    if (number < newest)
        return;
    newest = number;
    storeWallet(data);
    storeRotatedToken(data);
}

/// A total that is absent, null, a flag or a list would be read as zero or one, so such a reply
/// counts as unreadable.
bool holdsTotals(const engine::Json& payload) {
    const engine::Json& profile = payload["user_profile"];
    const engine::Json& powerups = payload["powerups"];
    return std::ranges::all_of(
        std::array{&profile["total_available_coins"], &profile["total_available_keys"],
                   &powerups["shield"], &powerups["blaster"]},
        [](const engine::Json* total) { return total->isNumber() || total->isText(); });
}

} // namespace

void refreshWallet(const OnRefreshed& then, const OnReply& onFailed) {
    const int number = ++service<Refreshes>().sent;
    // The number is captured by value, so each reply keeps the place in which its request was
    // sent.
    const auto onAnswer = [=](const std::string& reply) {
        const auto data = openWalletReply(reply);
        // After a logout, the reply's token would sign the player in again.
        if (!data || GameData::Token().empty())
            return onFailed(reply);
        storeRefresh(*data, number);
        // Runs even when storeRefresh dropped the reply as overtaken, so this data can be older
        // than what Modules holds.
        then(*data);
    };
    // Both callbacks are tied to the client instead of the calling page, which may be gone when
    // the answer comes.
    api().AutoLogin(LoginData::withPushToken(), {&api(), onAnswer}, {&api(), onFailed});
}

void APIManager::AutoLoginApiDataSet(const std::string& reply) {
    if (const auto data = openWalletReply(reply))
        storeRefresh(*data, service<Refreshes>().sent);
}

std::optional<AutoLoginMainData> openWalletReply(const std::string& reply) {
    const std::optional<engine::Json> payload = openPayload(reply);
    // The raw payload is checked because the record made below no longer shows which totals were
    // really there.
    if (!payload || !holdsTotals(*payload))
        return std::nullopt;
    return openReply<AutoLoginMainData>(reply);
}

void storeWallet(const AutoLoginMainData& data) {
    storeTotals(data.user_profile, data.powerups);
    Modules::ProfileImage = data.user_profile.profilepic;
    Modules::isExclusiveAvatarPurchased = data.is_exclusive_avtar_available;
}

void storeRotatedToken(const AutoLoginMainData& data) {
    GameData::SetToken(data.tokens.at(0).token.text);
}

void storeProfile(const AutoLoginMainData& data) {
    const UserProfile& profile = data.user_profile;
    Modules::userID = data._id;
    Modules::Username = data.username;
    Modules::loginType = data.login_type;
    Modules::Email_Id = profile.email;
    Modules::Mobile_No = profile.mobile_no.number;
    Modules::CashId = profile.cash_id;
    Modules::TotalPlayedGame = profile.total_games_played;
}

void storeRegistration(const LoginDatas& data) {
    const Users& user = data.users;
    storeTotals(user.user_profile, user.powerups);
    Modules::userID = user._id;
    Modules::Username = user.username;
    Modules::loginType = user.login_type;
    Modules::TotalPlayedGame = user.user_profile.total_games_played;
    Modules::referCode = user.refer_code;
    Modules::SaveReferCode();
    GameData::SetToken(data.token.text);
}

} // namespace Trevanto
