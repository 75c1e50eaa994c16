#pragma once

#include "server/http/Call.h"
#include "server/http/Reply.h"

namespace server {

/// Finds each request's handler and runs it as one transaction. A handler turns a request down
/// by throwing Refusal. A path that ends in "/" also takes every path below it.
class Router {
public:
    using ApiHandler = Json (*)(Call&);
    using PlainHandler = std::function<Reply(Call&)>;
    using RawHandler = std::function<void(RawRequest&, RawResponse&)>;

    /// Takes the routes of every Area.
    explicit Router(Services& services);

    /// A call of the game API: bearer token checked, body decrypted, payload enveloped.
    void api(const std::string& method, const std::string& path, ApiHandler handler);
    /// The same for a POST that ignores the token.
    void open(const std::string& path, ApiHandler handler);
    /// No token and no envelope.
    void plain(const std::string& method, const std::string& path, PlainHandler handler);
    /// A plain GET that touches no database, and so runs outside any transaction: for what is
    /// large to read and send, such as a file.
    void outside(const std::string& path, PlainHandler handler);
    /// Hands over the connection, as for a WebSocket. The handler has its thread to itself and
    /// runs outside any transaction. When the server stops it shuts the socket, waits for the
    /// handler to return, and only then destroys what the handler captured.
    void raw(const std::string& path, RawHandler handler);

    Services& services() { return services_; }
    void setFault(std::string_view path, Fault fault);

    void serve(RawRequest& request, RawResponse& response);
    /// Runs the handler of a request that has been read, as one transaction unless its route is
    /// `outside` them. What the handler throws, a Refusal above all, reaches the caller.
    Reply dispatch(const Request& request);
    /// Each route of the game API and of plain requests, as "METHOD /path".
    std::vector<std::string> routes() const;

private:
    Fault faultOf(const std::string& path);
    Reply answer(RawRequest& raw, Fault fault);

    Services& services_;
    struct Route {
        PlainHandler handler;
        bool isTransacted = true;
    };

    std::map<std::string, Route> routes_; ///< By "METHOD /path".
    std::map<std::string, RawHandler> rawRoutes_;
    std::mutex faultMutex_;
    std::map<std::string, Fault> faults_;
};

/// Each area's source file holds one of these, to add its routes to every server that starts.
struct Area {
    explicit Area(void (*addRoutes)(Router&));
};

} // namespace server
