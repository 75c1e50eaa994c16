/*
 * Turns a raw HTTP request into one value that can be used without touching the connection. The
 * whole body is read first, then the members of the query and of a form are gathered in one map.
 * The query goes in before the body, and how each reader adds to the map decides which value stays
 * when both carry the same name.
 */
#include "server/http/Request.h"

#include "engine/core/Strings.h"
#include "server/core/Refusal.h"

#include <Poco/Net/HTMLForm.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/MediaType.h>
#include <Poco/Net/MultipartReader.h>

#include <sstream>

namespace server {
namespace {

using Fields = std::map<std::string, std::string>;

constexpr size_t kLargestBody = 2 << 20;

// Stops keeping bytes after the block that passes the limit, so at most one block more than 2 MiB
// is held, but still drains the stream before it throws.
std::string readAll(std::istream& stream) {
    std::string bytes;
    std::array<char, 16384> block{};
    while (stream.read(block.data(), block.size()).gcount() > 0 && bytes.size() <= kLargestBody)
        bytes.append(block.data(), size_t(stream.gcount()));
    // The sender may not listen to a refusal before it has sent everything.
    stream.ignore(std::numeric_limits<std::streamsize>::max());
    require(bytes.size() <= kLargestBody, "That is too large to send.");
    return bytes;
}

// `insert` skips names that are already present, so a query member beats one of the same name in a
// URL-encoded body.
void readEncodedFields(const std::string& text, Fields& fields) {
    Poco::Net::HTMLForm form;
    form.read(text);
    fields.insert(form.begin(), form.end());
}

void readMultipartFields(const std::string& body, const std::string& boundary, Fields& fields) {
    std::istringstream stream(body);
    Poco::Net::MultipartReader reader(stream, boundary);
    while (reader.hasNextPart()) {
        Poco::Net::MessageHeader header;
        reader.nextPart(header);
        std::string disposition;
        Poco::Net::NameValueCollection parameters;
        Poco::Net::MessageHeader::splitParameters(header.get("Content-Disposition"), disposition,
                                                  parameters);
        // Assignment replaces, so here a part beats a query member of the same name, and the last
        // of two equal names stays.
        fields[parameters.get("name")] = readAll(reader.stream());
    }
}

} // namespace

Request Request::read(RawRequest& raw) {
    Request request{engine::toUpper(raw.getMethod()), pathOf(raw), raw.get("Authorization", "")};
    if (raw.hasContentLength() || raw.getChunkedTransferEncoding())
        request.body = readAll(raw.stream());
    // For "/a?b=c" the path has 2 characters, so the text from index 3, "b=c", is parsed.
    if (raw.getURI().size() > request.path.size())
        readEncodedFields(raw.getURI().substr(request.path.size() + 1), request.fields);

    const Poco::Net::MediaType type(raw.getContentType());
    if (type.matches("application", "x-www-form-urlencoded"))
        readEncodedFields(request.body, request.fields);
    else if (type.matches("multipart", "form-data"))
        readMultipartFields(request.body, type.getParameter("boundary"), request.fields);
    return request;
}

std::string Request::pathOf(const RawRequest& raw) {
    return raw.getURI().substr(0, raw.getURI().find('?'));
}

std::string Request::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

} // namespace server
