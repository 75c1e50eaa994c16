#pragma once

#include <map>
#include <string>

namespace Poco::Net {
class HTTPServerRequest;
class HTTPServerResponse;
} // namespace Poco::Net

namespace server {

using RawRequest = Poco::Net::HTTPServerRequest;
using RawResponse = Poco::Net::HTTPServerResponse;

/// An HTTP request that has been read to its end.
struct Request {
    /// Throws when the request is malformed or too large.
    static Request read(RawRequest& raw);
    static std::string pathOf(const RawRequest& raw);

    /// A member of the query, or of a URL-encoded or multipart form; empty when it is absent.
    std::string field(const std::string& name) const;

    std::string method; ///< In upper case, as the game sends "Put".
    std::string path;
    std::string authorization;
    std::string body;
    std::map<std::string, std::string> fields;
};

} // namespace server
