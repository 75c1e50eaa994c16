#pragma once

#include "tests/support/LoopbackListener.h"

#include <string>
#include <vector>

/// A hostile WebSocket proxy on loopback, in front of a server's port: it passes each byte on, and
/// slips messages of its own between the server's frames. It serves one connection at a time.
class WireProxy {
public:
    explicit WireProxy(int serverPort);

    std::string address() const;
    /// Sends the text to the client as soon as the server's frames allow.
    void slipIn(std::string text);

private:
    void serve(int client);
    /// Passes on the server's head and whole frames, and then what has been slipped in.
    void relayToClient(int client, std::string& fromServer, bool& isUpgraded);

    const int serverPort_;
    std::mutex mutex_;
    std::vector<std::string> slipped_;
    LoopbackListener listener_;
};
