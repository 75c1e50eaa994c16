/*
 * Leads a request from its path to its reply. Area objects collect functions that add routes, and
 * each Router runs them to fill its two tables. `serve` looks up the fault set for the path, hands
 * the connection to a raw route, or lets `answer` read the request, dispatch it and turn
 * exceptions into replies. Game calls go through `runEnveloped`, which translates refusals, while
 * plain routes skip it. A fault can replace the reply, spoil it, cut it short or hold it back.
 */
#include "server/http/Router.h"

#include "engine/core/Log.h"
#include "server/Server.h"
#include "server/core/JsonReading.h"
#include "server/http/Spoiler.h"

#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/StreamSocket.h>

#include <ranges>

namespace server {
namespace {

constexpr const char* kUnreadable = "The request could not be read.";
constexpr const char* kTooLarge = "The request holds too many entries.";

// A static inside a function exists from the first call on, whichever source file's Area is
// constructed first. A list at namespace level might not be constructed yet at that moment.
std::vector<void (*)(Router&)>& areas() {
    static std::vector<void (*)(Router&)> list;
    return list;
}

// The map is walked in sorted order and the first match wins, so "GET /a/" is met before "GET
// /a/b" and takes its requests. The result points into the map, and is null when nothing fits.
template <class Handler>
const Handler* findRoute(const std::map<std::string, Handler>& routes, const std::string& key) {
    for (const auto& [route, handler] : routes)
        if (route == key || (route.ends_with('/') && key.starts_with(route)))
            return &handler;
    return nullptr;
}

/// The reader's own depth bounds how deep copying a body can recurse.
Json parseObject(const std::string& text) {
    Json object = readJson(text);
    require(object.is_object(), kUnreadable);
    return object;
}

// Methods other than these two get an empty object without a look at their body, and so does a
// text that decrypts to nothing.
Json decryptBody(const Request& request, const engine::Cipher& cipher) {
    if (request.method != "POST" && request.method != "DELETE")
        return Json::object();
    const std::string secret = textOf(parseObject(request.body), "encryptedData");
    const std::string text = cipher.decrypt(engine::fromBase64(secret));
    return text.empty() ? Json::object() : parseObject(text);
}

struct Record {
    Json body;
    const char* unreadable = nullptr;
};

/// Runs outside the transaction, so that a large record holds up no other request. A route that
/// takes no record ignores why it could not be read.
Record openRecord(const Request& request, const engine::Cipher& cipher) try {
    return {decryptBody(request, cipher)};
} catch (const engine::Json::TooLarge&) {
    return {Json::object(), kTooLarge};
} catch (const std::exception&) {
    return {Json::object(), kUnreadable};
}

/// A refusal reaches the player in the player's language.
Reply runEnveloped(Call& call, Router::ApiHandler handler) try {
    // A record that could not be read is refused only here: after the token check of `api`, and
    // inside the try, so that the message is translated.
    require(!call.unreadable, call.unreadable);
    Json payload = handler(call); // Which may set the message.
    return Reply::successLater(call.message, std::move(payload));
} catch (const AlreadyDone& done) {
    // AlreadyDone is a Refusal too, so it is caught first and thrown again as its own type, which
    // `answer` looks for to mark the reply as already done.
    throw AlreadyDone(call.words()(done.what()));
} catch (const Refusal& refusal) {
    throw Refusal(call.words()(refusal.what()));
}

Request readRequest(RawRequest& raw) try {
    return Request::read(raw);
} catch (const Poco::Exception&) {
    throw Refusal(kUnreadable);
}

// Gives nothing when the handler has to run: without a fault, for CutShort, and for the faults
// that `spoiled` deals with.
std::optional<Reply> faultyReply(const engine::Cipher& cipher, Fault fault) {
    switch (fault) {
    case Fault::Refuse:
        return Reply::refusal(cipher, "The server refused the request.");
    case Fault::ServerError:
        return Reply::failure(cipher, kServerError, "Internal server error");
    case Fault::NotFound:
        return Reply::failure(cipher, kNotFound, "Not found");
    case Fault::Garbage:
        return Reply{"<html>\xff\xfe{\"code\": [not what you expected"};
    case Fault::BadCipher:
        return Reply{R"({"code":200,"status":"1","data":"bm8gY2lwaGVyIHRleHQgYXQgYWxs"})"};
    case Fault::Empty:
    case Fault::HangUp:
        return Reply{};
    default:
        return std::nullopt;
    }
}

// The declared length is that of the whole body even when fewer bytes are written. Under CutShort,
// a body of 1000 bytes is announced as 1000, and 500 are sent before `serve` shuts the socket.
void send(const Reply& reply, size_t byteCount, RawResponse& response) {
    response.setStatusAndReason(RawResponse::HTTPStatus(reply.status));
    response.setContentType(reply.contentType);
    response.setContentLength64(std::ssize(reply.body));
    response.send().write(reply.body.data(), std::streamsize(byteCount)).flush();
}

// The cast holds only for requests made by Poco's own HTTP server, whose class gives access to the
// socket.
void hangUp(RawRequest& request) {
    static_cast<Poco::Net::HTTPServerRequestImpl&>(request).socket().shutdown();
}

} // namespace

Area::Area(void (*addRoutes)(Router&)) {
    areas().push_back(addRoutes);
}

Router::Router(Services& services) : services_(services) {
    for (const auto addRoutes : areas())
        addRoutes(*this);
}

// The token is checked in the same transaction that the handler runs in, and `call.account` is set
// before the handler starts. `open` does neither.
void Router::api(const std::string& method, const std::string& path, ApiHandler handler) {
    plain(method, path, [handler](Call& call) {
        const auto account = call.services.accounts.withBearer(call.request.authorization);
        if (!account)
            return Reply::failure(call.services.cipher, kNotFound, "Session expired");
        call.account = *account;
        return runEnveloped(call, handler);
    });
}

void Router::open(const std::string& path, ApiHandler handler) {
    plain("POST", path, [handler](Call& call) { return runEnveloped(call, handler); });
}

void Router::plain(const std::string& method, const std::string& path, PlainHandler handler) {
    // Registering the same method and path again replaces the earlier route.
    routes_[method + " " + path] = {std::move(handler), true};
}

void Router::outside(const std::string& path, PlainHandler handler) {
    routes_["GET " + path] = {std::move(handler), false};
}

void Router::raw(const std::string& path, RawHandler handler) {
    rawRoutes_[path] = std::move(handler);
}

void Router::setFault(std::string_view path, Fault fault) {
    const std::scoped_lock lock(faultMutex_);
    if (fault == Fault::None)
        faults_.erase(std::string(path));
    else
        faults_[std::string(path)] = fault;
}

void Router::serve(RawRequest& request, RawResponse& response) {
    const std::string path = Request::pathOf(request);
    const Fault fault = faultOf(path);
    // While a fault is set for its path, a raw route does not get the connection, and the request
    // goes through `answer` like any other.
    if (const RawHandler* handler = findRoute(rawRoutes_, path); handler && fault == Fault::None)
        return (*handler)(request, response);

    const Reply reply = answer(request, fault);
    if (fault != Fault::HangUp)
        send(reply, reply.body.size() / (fault == Fault::CutShort ? 2 : 1), response);
    if (fault == Fault::HangUp || fault == Fault::CutShort)
        hangUp(request);
}

Fault Router::faultOf(const std::string& path) {
    const std::scoped_lock lock(faultMutex_);
    // The path's own fault beats the one set for every path.
    for (const std::string& key : {path, std::string(Server::kEveryPath)})
        if (faults_.contains(key))
            return faults_.at(key);
    return Fault::None;
}

Reply Router::answer(RawRequest& raw, Fault fault) try {
    // The request is read to its end even when a fault replaces the reply. In that case no handler
    // runs, whereas a spoiled or shortened reply comes after the handler has done its work.
    const Request request = readRequest(raw);
    const auto faulty = faultyReply(services_.cipher, fault);
    return faulty ? *faulty : spoiled(dispatch(request), fault, services_.cipher);
} catch (const Refusal& refusal) {
    const bool isAlreadyDone = dynamic_cast<const AlreadyDone*>(&refusal) != nullptr;
    return Reply::refusal(services_.cipher, refusal.what(), isAlreadyDone);
} catch (const DiskFull&) {
    engine::Log::error("The server's disk is full on {}", Request::pathOf(raw));
    return Reply::failure(services_.cipher, kInsufficientStorage, "The disk is full");
} catch (const std::exception& error) {
    engine::Log::error("The server failed on {}: {}", Request::pathOf(raw), error.what());
    return Reply::failure(services_.cipher, kServerError, "Internal server error");
}

std::vector<std::string> Router::routes() const {
    const auto keys = std::views::keys(routes_);
    return {keys.begin(), keys.end()};
}

/// The record is read before the transaction and freed after it, and the reply sealed after it,
/// so that no other request waits for what is large.
Reply Router::dispatch(const Request& request) {
    // The method is part of the key, so a known path with the wrong method is not found either.
    const Route* route = findRoute(routes_, request.method + " " + request.path);
    if (!route)
        return Reply::failure(services_.cipher, kNotFound, "Not found");
    const Record record = openRecord(request, services_.cipher);
    Reply reply;
    const auto run = [&] {
        Call call{.services = services_,
                  .request = request,
                  .now = services_.now(),
                  .body = record.body,
                  .unreadable = record.unreadable};
        reply = route->handler(call);
    };
    if (route->isTransacted)
        services_.transact(run);
    else
        run();
    return std::move(reply).sealed(services_.cipher);
}

} // namespace server
