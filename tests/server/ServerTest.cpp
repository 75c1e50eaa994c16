/*
 * Runs a real server on a temporary folder and speaks its protocol for the tests. A record becomes
 * JSON, is encrypted, put into base64 and wrapped in an envelope; `send` adds the player's token
 * and opens the reply the same way backwards. `signIn` sets the player whose token and email the
 * later requests and wallet readings use. The helpers for gains and refusals compare the wallet
 * before and after a request.
 */
#include "tests/server/ServerTest.h"

#include "server/core/Services.h"
#include "tests/support/AllocationGate.h"

namespace server {

// GoogleTest finds this through the namespace of its argument, so it stays outside `test`.
void PrintTo(const Goods& goods, std::ostream* out) {
    *out << fmt::format("{} coins, {} keys, {} shields, {} blasters", goods.coins, goods.keys,
                        goods.shields, goods.blasters);
}

namespace test {

// The order counts: the server receives the settings when it is built, and signing in needs it
// running.
ServerTest::ServerTest() {
    settings.bundleFolder = folder / "bundles";
    restart();
    signIn("ada@example.org");
}

void ServerTest::restart() {
    // `emplace` destroys the old server before it builds the next one on the same data folder. The
    // port may change, so requests ask for the address anew.
    server.emplace(folder / "data", Server::kAnyPort, clock, settings);
}

Json ServerTest::signIn(const std::string& address) {
    const Answer answer = post("/user/register", {{"loginType", "google"},
                                                  {"email", address},
                                                  {"age", "30"},
                                                  {"firebase_id", "push-" + address}});
    EXPECT_EQ(answer.code, 200) << answer.message;
    // These three change together: `wallet` looks the player up by email, while `send` uses the
    // token.
    email = address;
    token = answer["token"].asText();
    userId = answer["users"]["_id"].asText();
    return answer["users"];
}

Answer ServerTest::send(engine::HttpRequest request) {
    request.url = server->address() + request.url;
    request.headers.push_back({"Authorization", "Bearer " + token});
    const engine::HttpResponse response = http.fetch(request);
    const Json envelope = Json::parseOrNull(response.body);
    Answer answer{response.status, envelope["code"].asInt(), envelope["message"].asText()};
    // A body that is no JSON object leaves `data` at its default, and the HTTP status is kept
    // either way.
    if (envelope.isObject())
        answer.data = Json::parse(cipher.decrypt(engine::fromBase64(envelope["data"].asText())));
    return answer;
}

Answer ServerTest::post(const std::string& path, const Members& record, const std::string& method) {
    // An empty record is sent as encrypted empty text, not as "{}".
    const std::string text = record.empty() ? "" : Json::object(record).dump();
    const Json envelope = Json::object({{"encryptedData", engine::toBase64(cipher.encrypt(text))}});
    return send({path, method, {{"Content-Type", "application/json"}}, envelope.dump()});
}

engine::HttpResponse ServerTest::postForm(const std::string& path,
                                          const std::vector<engine::FormField>& fields) {
    engine::HttpRequest request{server->address() + path, "POST"};
    request.setUrlEncodedForm(fields);
    return http.fetch(request);
}

Answer ServerTest::submitRun(const Members& members) {
    Json record =
        Json::object({{"environment", "City"}, {"isEvent", "0"}, {"doubleBonus", "none"}});
    // Members given by the test replace the defaults of the same name.
    for (const auto& [name, value] : members)
        record.set(name, value);
    return post("/game/submitScore", {record.members().begin(), record.members().end()});
}

Goods ServerTest::gainFrom(const std::string& path, const Members& record) {
    const Goods before = wallet();
    const Answer answer = post(path, record);
    EXPECT_EQ(answer.code, 200) << path << ": " << answer.message;
    return wallet() - before;
}

bool ServerTest::refuses(const std::string& path, const Members& record) {
    const Goods before = wallet();
    // The refusal has to be code 400 inside a reply of HTTP status 200; another HTTP error does
    // not count as one.
    return post(path, record).isRefusal() && wallet() == before;
}

std::int64_t ServerTest::rowsInDatabase(std::initializer_list<std::string_view> except) {
    std::int64_t rows = 0;
    Services& services = server->services();
    services.transact([&] {
        // Table names come from the schema, so a newly added table is counted without a change
        // here.
        for (const server::Json& table :
             services.db.run("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
            const std::string name = textOf(table, "name");
            if (std::ranges::find(except, name) == except.end())
                rows +=
                    services.db.number(fmt::format("SELECT count(*) FROM \"{}\"", name).c_str());
        }
    });
    return rows;
}

Goods sumOf(std::span<const Json> rewards, std::string_view typeMember) {
    Goods sum;
    for (const Json& reward : rewards) {
        // Gives the quantity for the matching type and 0 for the rest, so a reward of 50 "coin"
        // adds {50, 0, 0, 0}.
        const auto amount = [&](const char* type) {
            return reward[typeMember].asText() == type ? reward["quantity"].asLong() : 0;
        };
        sum = sum + Goods{amount("coin"), amount("key"), amount("shield"), amount("blaster")};
    }
    // An empty list or unknown types would sum to nothing, and a comparison with an unchanged
    // wallet would then pass unnoticed.
    EXPECT_NE(sum, Goods());
    return sum;
}

int largeAllocationsFor(SocketService& service, Peer& peer, const std::string& event,
                        server::Json data, size_t least) {
    // Built before the counting starts, so the caller's copy of the data is not charged to the
    // service.
    const SocketEvent message{event, std::move(data), [](const server::Json&) {}};
    const LargeAllocations allocations(least);
    try {
        service.onEvent(peer, message);
    } catch (const std::exception& refused) {
        (void)refused; // Turned down: what it allocated on the way counts all the same.
    }
    return allocations.count();
}

} // namespace test
} // namespace server
