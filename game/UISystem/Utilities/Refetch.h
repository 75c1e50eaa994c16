#pragma once

#include "game/Prelude.h"

#include <set>

/// A page's one way for its countdowns to ask for fresh data: a member of the page. Many tiles end
/// together, and tiles rebuilt from an unchanged reply end again, so each moment earns one fetch,
/// and fetches are a second apart.
class Refetch {
public:
    explicit Refetch(Callback<> fetch) : fetch_(std::move(fetch)) {}

    /// Fetches in a later frame, unless that moment has been asked for before.
    void onceFor(DateTime moment);

private:
    Callback<> fetch_;
    std::set<DateTime> served_;
    Task pending_;
    double earliest_ = 0; ///< In game time.
};
