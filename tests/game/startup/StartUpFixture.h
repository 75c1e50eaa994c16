#pragma once

#include "engine/core/Log.h"
#include "server/Server.h"
#include "tests/game/GameTest.h"

#include <mutex>

/// A game whose every log line is checked for tokens and e-mail addresses.
class StartUpFixture : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The bodies of the requests to that path since the last call.
    std::vector<engine::Json> sentTo(std::string_view path);
    /// Passes through the splash again, as after a run.
    void reloadShell();
    bool hasPopup(std::string_view name);
    /// Plays the commands while a stand-in answers every request with the payload, enveloped.
    /// `first` runs once the stand-in has taken the server's place.
    engine::Json playAnswered(std::string_view commands, const std::string& payload,
                              const std::function<void()>& first = {});

    /// With `path` misbehaving in every way, `attempt` must end in the error popup, which it first
    /// closes. Leaves the server healthy, with that popup showing.
    void expectAPopupAtEveryFault(std::string_view path, std::string_view attempt);

private:
    std::mutex logMutex_;
    std::string log_;
    engine::Log::Listener listener_{[this](const engine::LogEntry& entry) {
        const std::scoped_lock lock(logMutex_);
        log_ += entry.message;
    }};
};
