/*
 * Encodes form fields as a request body, either in multipart form, which can carry files, or as
 * one URL-encoded line. Both replace the body but append to the headers, so a second call leaves
 * two Content-Type headers.
 */
#include "engine/net/HttpMessage.h"

#include "engine/core/Cipher.h"
#include "engine/net/Url.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr size_t kBoundaryBytes = 20;

std::string partHead(const FormField& field) {
    // Encoding keeps a quote or line break in the name from ending the quoted string or the header
    // line.
    std::string head =
        fmt::format("Content-Disposition: form-data; name=\"{}\"", urlEncode(field.name));
    if (!field.fileName.empty())
        head += fmt::format("; filename=\"{}\"", urlEncode(field.fileName));
    if (!field.contentType.empty())
        head += "\r\nContent-Type: " + field.contentType;
    return head;
}

} // namespace

void HttpRequest::setMultipartForm(const std::vector<FormField>& fields) {
    // Values are written into the body as they are, so the boundary must not occur in them; random
    // bytes make that practically certain.
    const std::string boundary = toHex(secureRandomBytes(kBoundaryBytes));
    body.clear();
    for (const FormField& field : fields)
        body += fmt::format("--{}\r\n{}\r\n\r\n{}\r\n", boundary, partHead(field), field.value);
    // Two more dashes mark the end; without fields this line is the whole body.
    body += fmt::format("--{}--\r\n", boundary);
    headers.push_back({"Content-Type", "multipart/form-data; boundary=" + boundary});
}

void HttpRequest::setUrlEncodedForm(const std::vector<FormField>& fields) {
    body.clear();
    // Fields a with "1" and b with "x y" become a=1&b=x%20y.
    for (const FormField& field : fields)
        body += (body.empty() ? "" : "&") + urlEncode(field.name) + '=' + urlEncode(field.value);
    headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
}

} // namespace engine
