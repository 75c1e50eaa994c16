/*
 * Turns an HTTP request into a WebSocket and serves it on the same thread until the connection
 * ends. Requests that ask for another transport get a JSON error with status 400. The mutex is
 * made once for each registered path, so the sessions of one path take turns while those of
 * different paths do not wait for each other.
 */
#include "server/sockets/SocketService.h"

#include "engine/core/Strings.h"
#include "server/http/Router.h"
#include "server/sockets/SocketSession.h"

#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/StreamSocket.h>

namespace server {
namespace {

constexpr const char* kKeyHeader = "Sec-WebSocket-Key";

bool asksForWebSocket(const RawRequest& request) {
    // "EIO=4" in the query names revision 4 of the Engine.IO protocol. A long-polling request has
    // no Upgrade header and fails here.
    return engine::toLower(request.get("Upgrade", "")) == "websocket" && request.has(kKeyHeader) &&
           request.getURI().find("EIO=4") != std::string::npos;
}

void refuseTransport(RawResponse& response) {
    const std::string body = toText({{"code", 0}, {"message", "Transport unknown"}});
    response.setStatusAndReason(RawResponse::HTTP_BAD_REQUEST);
    response.setContentType("application/json");
    response.sendBuffer(body.data(), body.size());
}

Poco::Net::StreamSocket upgrade(RawRequest& request, RawResponse& response) {
    response.setStatusAndReason(RawResponse::HTTP_SWITCHING_PROTOCOLS);
    response.set("Upgrade", "websocket");
    response.set("Connection", "Upgrade");
    // The client compares this with the key it sent, and gives up the connection if they do not
    // match.
    response.set("Sec-WebSocket-Accept",
                 engine::WebSocketWire::acceptanceOf(request.get(kKeyHeader)));
    response.setContentLength(0);
    // The 101 answer has to leave before the socket is detached, as WebSocket frames follow it
    // directly.
    response.send().flush();
    return static_cast<Poco::Net::HTTPServerRequestImpl&>(request).detachSocket();
}

} // namespace

void serveSockets(Router& router, const std::string& path, std::shared_ptr<SocketService> service) {
    const auto turn = std::make_shared<std::mutex>();
    router.raw(path, [service = std::move(service), turn](RawRequest& request,
                                                          RawResponse& response) {
        if (!asksForWebSocket(request))
            return refuseTransport(response);
        // Held until run returns: the session gets just the descriptor, which Poco closes with the
        // last StreamSocket that shares it.
        const Poco::Net::StreamSocket socket = upgrade(request, response);
        SocketSession(socket.impl()->sockfd(), request.get("Authorization", ""), *service, *turn)
            .run();
    });
}

} // namespace server
