#pragma once

#include "engine/core/Cipher.h"
#include "engine/core/Json.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"
#include "server/sockets/SocketService.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace server {

void PrintTo(const Goods& goods, std::ostream* out);

namespace test {

using engine::Json;
using Members = std::vector<Json::Member>;

/// A reply of the game API, opened.
struct Answer {
    bool isRefusal() const { return status == 200 && code == 400; }
    const Json& operator[](std::string_view name) const { return data[name]; }

    int status = 0;
    int code = 0;
    std::string message;
    Json data;
};

/// A running server, and a player "ada@example.org" who talks to it over HTTP.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    void restart();
    void skipHours(double hours) { clock.advance(std::chrono::duration<double>(hours * 3600)); }

    /// Registers or signs in, and speaks as that player from here on. Returns the user record.
    Json signIn(const std::string& address);
    Goods wallet() { return server->walletOf(email); }

    Answer send(engine::HttpRequest request);
    Answer get(const std::string& path) { return send({.url = path}); }
    Answer post(const std::string& path, const Members& record = {},
                const std::string& method = "POST");
    engine::HttpResponse postForm(const std::string& path,
                                  const std::vector<engine::FormField>& fields);
    engine::HttpResponse download(const std::string& url) { return http.fetch({.url = url}); }

    /// Posts a run in the City, with these members on top.
    Answer submitRun(const Members& members);
    /// What a request that must succeed added to the wallet.
    Goods gainFrom(const std::string& path, const Members& record);
    /// Whether the request is refused and leaves the wallet alone.
    bool refuses(const std::string& path, const Members& record);
    /// The rows of the database's tables, but those of `except`.
    std::int64_t rowsInDatabase(std::initializer_list<std::string_view> except = {});

    TempFolder folder;
    engine::VirtualClock clock;
    Settings settings = Settings::installed();
    engine::Cipher cipher{settings.cipherKey, settings.cipherVector};
    std::optional<Server> server;
    engine::HttpClient http;
    std::string email;
    std::string token;
    std::string userId;
};

/// The sum of a list of {typeMember, "quantity"} objects.
Goods sumOf(std::span<const Json> rewards, std::string_view typeMember);

/// A client of a socket service that listens to nothing.
struct DeafPeer final : Peer {
    void emit(std::string_view, const server::Json&) override {}
    void dismiss() override {}
};

/// How many blocks of `least` bytes or more a socket service's call of the event asks for, which
/// it would ask for in the turn that all its clients share. What it throws is passed over.
int largeAllocationsFor(SocketService& service, Peer& peer, const std::string& event,
                        server::Json data, size_t least);

} // namespace test
} // namespace server
