#pragma once

#include "tests/support/LoopbackListener.h"

#include <string>

/// An HTTPS peer on loopback with a self-signed certificate. It answers "200" to any client that
/// is careless enough to accept it.
class UntrustedPeer {
public:
    UntrustedPeer();

    std::string url() const;

private:
    LoopbackListener listener_;
};
