#pragma once

#include "engine/core/Json.h"
#include "tests/support/ChildProcess.h"

/// A driver in a process of its own, on a server of the test's. It runs frames only while it
/// obeys a command.
class DrivenGame {
public:
    DrivenGame(const std::string& address, const std::string& folder);

    /// Runs commands separated by ";". Beside the driver's, "read TEXT" waits for a text to show.
    engine::Json play(std::string_view commands);

    std::int64_t coins() { return run("state")["wallet"]["coins"].asLong(); }

private:
    engine::Json run(std::string_view command);
    void read(std::string_view text);

    ChildProcess process_;
};

/// Plays both at once. Whoever finishes first goes on running frames, or would miss the server's
/// heartbeat, until the other is done too.
void playTogether(DrivenGame& one, const std::string& oneDoes, DrivenGame& other,
                  const std::string& otherDoes);
