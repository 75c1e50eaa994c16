#pragma once

#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/Records/Requests.h"

#include <functional>

/// The records of runs that the server has not answered for yet. They are kept in the save, and
/// committed to disk at once, so that a game that dies before the answer still has each run paid
/// at the next start. The server pays a record's id once, so sending one again is harmless.
namespace PendingRuns {

/// Keeps the record in place of an earlier one with the same id.
void keep(const Trevanto::GameComplete& record);

/// Keeps the record and posts it. It is forgotten once the server has taken or refused it; a lost
/// or unreadable answer keeps it for the next start. `then` hears the verdict.
void post(const Trevanto::GameComplete& record,
          const std::function<void(Trevanto::Verdict)>& then = {});

/// Posts the records that are kept, in the order of their runs, each once the one before it has
/// been answered for. The client shows a refusal once.
void resend();

} // namespace PendingRuns
