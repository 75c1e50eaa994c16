#pragma once

#include "engine/core/JsonRecord.h"

#include <algorithm>
#include <cstdint>
#include <string>

// The payloads of start-up and sign-in, as far as the game reads them. Every other page keeps the
// records of its replies beside its own code.

struct UpdateInformationData {
    bool underMaintainance = false;
    std::string updateType;
};
RECORD(UpdateInformationData, underMaintainance, updateType)

namespace Trevanto {

struct MobileNo {
    std::string country_code, number;
};
RECORD(MobileNo, country_code, number)

struct UserProfile {
    MobileNo mobile_no;
    std::string profilepic, email, cash_id;
    std::int64_t total_available_coins = 0;
    std::int64_t total_available_keys = 0;
    int total_games_played = 0;
};
RECORD(UserProfile, mobile_no, profilepic, email, cash_id, total_available_coins,
       total_available_keys, total_games_played)

/// The counts arrive as texts at auto-login, and as numbers at registration.
struct Powerups {
    std::int64_t shield = 0;
    std::int64_t blaster = 0;
};
RECORD(Powerups, shield, blaster)

struct Token {
    engine::ExactText token;
};
RECORD(Token, token)

struct AutoLoginMainData {
    UserProfile user_profile;
    Powerups powerups;
    std::string _id, username, login_type;
    std::vector<Token> tokens; ///< The first is the rotated bearer token.
    bool is_exclusive_avtar_available = false;

    bool isWhole() const {
        return !tokens.empty() && !tokens.front().token.text.empty() &&
               std::min({user_profile.total_available_coins, user_profile.total_available_keys,
                         powerups.shield, powerups.blaster}) >= 0;
    }
};
RECORD(AutoLoginMainData, user_profile, powerups, _id, username, login_type, tokens,
       is_exclusive_avtar_available)

struct Users {
    UserProfile user_profile;
    Powerups powerups;
    std::string _id, refer_code, username, login_type;
};
RECORD(Users, user_profile, powerups, _id, refer_code, username, login_type)

/// The answer to a login. It carries a token too, which is never stored.
struct ResponseDataLogin {
    bool alreadyRegistered = false;
};
RECORD(ResponseDataLogin, alreadyRegistered)

/// The answer to a registration.
struct LoginDatas {
    engine::ExactText token;
    Users users;

    bool isWhole() const { return !token.text.empty(); }
};
RECORD(LoginDatas, token, users)

} // namespace Trevanto
