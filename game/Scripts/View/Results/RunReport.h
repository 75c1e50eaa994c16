#pragma once

#include "game/GlobalScript/Records/Requests.h"

#include <cstdint>

/// Tells the server of runs. The REST client sees each report through, whatever page is showing.
namespace RunReport {

/// Keeps the record of the run as it stands on the device, in place of the one kept earlier in the
/// run, so that a game that dies now still has it paid at the next start. A match has none, and a
/// run whose record has been posted keeps it no more.
void keepRun();

/// Posts the record of the run as it stands. It is kept on the device until the server has
/// answered for it, and sent again at the next start if the answer never comes.
void postAtQuit();
/// The same for a run that was played to its end, after which the wallet is refreshed.
void postFinishedRun();
/// The second record, which has the server double the first.
void postDoubling(const Trevanto::GameComplete& record);

/// Adds a prize that the server does not know of to a total of the wallet. If a report's refresh
/// is still on its way, the prize is added again to what that brings.
void creditLocally(std::int64_t& total, std::int64_t amount);

} // namespace RunReport
