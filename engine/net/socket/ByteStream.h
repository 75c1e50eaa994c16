#pragma once

#include <string>

namespace engine {

/// A TCP connection to the host of an http or https address, with TLS for https. Nothing here
/// blocks, not even finding the host, so it needs no thread and can be dropped at any moment.
class ByteStream {
public:
    /// Begins to connect. Throws Error on any other kind of address. `authorities` names a file
    /// of certificates to trust; empty for the system's.
    ByteStream(const std::string& url, const std::string& authorities);
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    /// Sends what it can from the front of `outgoing`, and appends what has come to `incoming`.
    /// Returns false once the connection has failed or ended.
    bool exchange(std::string& outgoing, std::string& incoming);

private:
    enum class State { Connecting, Open, Over };

    void connect();
    void send(std::string& outgoing);
    void receive(std::string& incoming);

    void* multi_ = nullptr;
    void* easy_ = nullptr;
    State state_ = State::Connecting;
};

} // namespace engine
