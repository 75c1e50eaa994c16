#pragma once

#include "engine/core/Files.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// A text field of a form or, with a file name, a file.
struct FormField {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";      ///< Sent as written.
    std::vector<HttpHeader> headers; ///< Sent in this order.
    std::string body;
    /// When set, a successful reply's body goes to this file, which appears only when it is whole.
    Path downloadTo;

    /// Each of these sets the body and appends its Content-Type header.
    void setMultipartForm(const std::vector<FormField>& fields);
    void setUrlEncodedForm(const std::vector<FormField>& fields);
};

struct HttpResponse {
    int status = 0; ///< 0 when no whole reply arrived.
    std::string body;
    /// Empty on success; else the connection error or the HTTP error status, fit for a log.
    std::string error;

    bool ok() const { return error.empty(); }
};

} // namespace engine
