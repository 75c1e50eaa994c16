#pragma once

#include "game/GlobalScript/Records/Requests.h"

#include <cstdint>

/// Tells the server of runs. The REST client sees each report through, whatever page is showing.
namespace RunReport {

/// Posts the record of the run as it stands. A contest's is kept on the device while the post's
/// outcome is unknown, and sent again at the next start.
void postAtQuit();
/// The same for a run that was played to its end, after which the wallet is refreshed.
void postFinishedRun();
/// The second record, which has the server double the first.
void postDoubling(const Trevanto::GameComplete& record);

/// Adds a prize that the server does not know of to a total of the wallet. If a report's refresh
/// is still on its way, the prize is added again to what that brings.
void creditLocally(std::int64_t& total, std::int64_t amount);

} // namespace RunReport
