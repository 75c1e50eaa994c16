#pragma once

#include <string>
#include <string_view>

/// The sign-in token, kept in the preference store. Never write it to a log.
namespace GameData {

/// Empty while nobody is signed in.
std::string Token();
/// Reaches the disk at once: the server will soon forget the token before it.
void SetToken(std::string_view token);

/// The preference that holds the push token.
inline constexpr std::string_view kPushTokenKey = "FCM_Token";

} // namespace GameData
