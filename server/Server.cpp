/*
 * Ties a listener, the services and a router into one running server, with switches to steer it
 * and calls to read or fill a wallet. The listener hands requests to the router, which works on
 * the services. Settings and wallets are touched here inside a transaction on those same services.
 */
#include "server/Server.h"

#include "server/core/Services.h"
#include "server/http/Listener.h"
#include "server/http/Router.h"

namespace server {

struct Server::Parts {
    // Members are built in the order of their declaration: the listener first, as the services are
    // told the port it really got, and the router last. Listening starts once all three stand.
    Parts(const engine::Path& dataFolder, int port, const engine::Clock& clock, Settings settings)
        : listener(port), services(dataFolder, listener.port(), clock, std::move(settings)),
          router(services) {
        listener.start(router);
    }
    ~Parts() {
        // The listener stops before any member is destroyed, since it works with the router and,
        // through it, the services.
        services.isStopping = true;
        listener.stop();
    }

    Listener listener;
    Services services;
    Router router;
};

Server::Server(const engine::Path& dataFolder, int port, const engine::Clock& clock,
               Settings settings)
    : parts_(std::make_unique<Parts>(dataFolder, port, clock, std::move(settings))) {}

Server::~Server() = default;

int Server::port() const {
    return parts_->listener.port();
}

const std::string& Server::address() const {
    return parts_->services.address;
}

void Server::setMaintenance(bool on) {
    services().transact([&] { services().settings.maintenance = on; });
}

void Server::setUpdate(Update update) {
    services().transact([&] { services().settings.update = update; });
}

void Server::setFault(std::string_view path, Fault fault) {
    parts_->router.setFault(path, fault);
}

Goods Server::walletOf(std::string_view email) {
    Services& all = services();
    Goods goods;
    all.transact([&] { goods = all.wallets.of(all.accounts.withEmail(email).value()); });
    return goods;
}

void Server::grant(std::string_view email, const Goods& goods) {
    Services& all = services();
    all.transact([&] { all.wallets.add(all.accounts.withEmail(email).value(), goods, "grant"); });
}

Services& Server::services() {
    return parts_->services;
}

} // namespace server
