#pragma once

#include "engine/core/Cipher.h"
#include "engine/core/RandomSource.h"
#include "server/Settings.h"
#include "server/core/Catalogue.h"
#include "server/core/Database.h"
#include "server/core/Refusal.h"
#include "server/core/Time.h"
#include "server/players/Accounts.h"
#include "server/players/Claims.h"
#include "server/players/Messages.h"
#include "server/players/Wallets.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace server {

/// What the server's areas share. All that is not const is touched only inside `transact`,
/// where the router already runs every handler but the raw ones.
struct Services {
    Services(const engine::Path& dataFolder, int port, const engine::Clock& clock, Settings chosen);

    /// Runs `action` alone, as one database transaction that is undone if it throws.
    /// Transactions do not nest.
    void transact(const std::function<void()>& action);

    DateTime now() const { return clock.utcNow(); }
    /// The same draws for the same seed and `subject`, so that a list and its claim agree.
    engine::RandomSource draws(std::string_view subject) const;
    /// The address of a picture such as "avatars/fox". Empty for an empty name.
    std::string pictureAddress(const std::string& name) const;

    const engine::Clock& clock;
    const std::string address;
    const engine::Cipher cipher;
    Settings settings;
    Catalogue catalogue;
    Database db;
    Accounts accounts;
    Wallets wallets;
    Claims claims;
    Messages messages;
    /// Connections that end from now on were not given up by their players. Read it anywhere.
    std::atomic<bool> isStopping = false;

private:
    std::mutex mutex_;
};

} // namespace server
