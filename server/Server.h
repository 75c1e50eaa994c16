#pragma once

#include "engine/core/Clock.h"
#include "server/Settings.h"
#include "server/players/Goods.h"

#include <memory>

namespace server {

struct Services;

/// The local game server. It listens on loopback, on threads of its own, from construction to
/// destruction. Every member may be called from any thread while it runs.
class Server {
public:
    static constexpr int kAnyPort = 0;
    static constexpr std::string_view kEveryPath = "*";

    /// Keeps its database in `dataFolder`. The clock must outlive the server. Throws when the
    /// port is taken or the database cannot be opened.
    Server(const engine::Path& dataFolder, int port, const engine::Clock& clock,
           Settings settings = Settings::installed());
    ~Server();

    int port() const;
    /// "http://127.0.0.1:PORT".
    const std::string& address() const;

    void setMaintenance(bool on);
    void setUpdate(Update update);
    /// Makes one path, or kEveryPath, misbehave until it is set to Fault::None. A request that
    /// meets a fault changes nothing, except under CutShort, WrongTypes, MissingMembers and
    /// LongLists, which spoil only the reply.
    void setFault(std::string_view path, Fault fault);

    /// These two find the account by its e-mail address, and throw when there is none.
    Goods walletOf(std::string_view email);
    void grant(std::string_view email, const Goods& goods);

    Services& services();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace server
