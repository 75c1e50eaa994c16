#pragma once

#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Records/Replies.h"

/// Copies the server's view of the player into Modules. Nothing else writes a server's totals.
namespace Trevanto {

using OnRefreshed = engine::Callback<const AutoLoginMainData&>;

/// The wallet refresh: an auto-login whose totals and token are stored even if the page has gone.
/// `then` is the page's own finishing step. `onFailed` also gets refused and unreadable replies,
/// which change nothing.
void refreshWallet(const OnRefreshed& then = {}, const OnReply& onFailed = {});

/// An auto-login reply as openReply reads it, and empty too when one of the four totals is
/// absent or no count, which would otherwise be stored as zero or one.
std::optional<AutoLoginMainData> openWalletReply(const std::string& reply);

/// The four totals, both at-login totals, the picture and the exclusive-avatar flag.
void storeWallet(const AutoLoginMainData& data);
void storeRotatedToken(const AutoLoginMainData& data);
/// The name, contact details and other fields of the profile.
void storeProfile(const AutoLoginMainData& data);
/// Signs the registered player in.
void storeRegistration(const LoginDatas& data);

} // namespace Trevanto
