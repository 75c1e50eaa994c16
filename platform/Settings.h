#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Reflect.h"

ENUM(BuildEnv, Local, Stagging, Live, Test)

struct BuildConfig {
    BuildEnv env = BuildEnv::Local;
    std::string baseURL;
};
RECORD(BuildConfig, env, baseURL)

/// Each is followed directly by a referral code.
struct ShareLinks {
    std::string staging, live, test;
};
RECORD(ShareLinks, staging, live, test)

/// The classic score server. A link that begins with "/" is on the game server.
struct ClassicServer {
    std::string table;
    std::string linkPost, linkGet, linkGetCountry, linkGetDataMultiplayer;
    std::string linkGetMissions, linkGetChallenge;
};
RECORD(ClassicServer, table, linkPost, linkGet, linkGetCountry, linkGetDataMultiplayer,
       linkGetMissions, linkGetChallenge)

struct WebAddresses {
    std::string site;
    std::string storePage;
    std::string geocoder; ///< Empty keeps the player's position on the device.
};
RECORD(WebAddresses, site, storePage, geocoder)

/// How the desktop's stand-in ads turn out.
ENUM(AdBehaviour, Normal, Fail, NoFill)

struct AdSettings {
    std::vector<std::string> rewardedIds; ///< The Live build's ad units, by slot.
    std::string testRewardedId, interstitialId;
    AdBehaviour behaviour = AdBehaviour::Normal;
    float seconds = 3; ///< The length of a stand-in ad.
};
RECORD(AdSettings, rewardedIds, testRewardedId, interstitialId, behaviour, seconds)

struct AttributionSettings {
    std::string appFlyerDevKey, appFlyerAppID;
};
RECORD(AttributionSettings, appFlyerDevKey, appFlyerAppID)

struct SocketSettings {
    std::string key;
    std::string testAddress; ///< For the developers' component SocketConnect.
};
RECORD(SocketSettings, key, testAddress)

/// What settings.json holds: everything that differs between builds of the game. To add a
/// setting, add a field here and its value there.
struct Settings {
    BuildEnv env = BuildEnv::Local;
    std::vector<BuildConfig> config;
    ShareLinks shareLinks;
    std::string cipherKey, cipherVector; ///< Shared with the server.
    std::string appKey;                  ///< The build's fingerprint, sent with every request.
    std::string saveCheckKey;
    std::string webClientId;
    std::vector<std::string> testAccounts; ///< E-mails that register without a sign-in.
    std::vector<float> location;           ///< Latitude and longitude; empty leaves location off.
    ClassicServer classic;
    WebAddresses web;
    AdSettings ads;
    AttributionSettings attribution;
    SocketSettings socket;
    engine::Json localServer; ///< Read by the local server.

    /// The installed settings, overridden member by member by the file `overrides` if it exists.
    /// Throws an Error that names the file that is malformed.
    static Settings load(const engine::Path& overrides = {});

    /// The address of the first entry for `env`; empty when there is none.
    std::string baseURL() const;
    /// Points `env`, and the links that are on the game server, at this address.
    void useServer(std::string_view url);
};
RECORD(Settings, env, config, shareLinks, cipherKey, cipherVector, appKey, saveCheckKey,
       webClientId, testAccounts, location, classic, web, ads, attribution, socket, localServer)

/// The settings of this process: the installed ones, until the app assigns those it has loaded.
Settings& settings();
