#pragma once

#include "game/GlobalScript/Records/Requests.h"

/// The run's score as results show and report it: its whole part, plus one.
float reportedScore();

/// A number as the server takes a score: seven significant digits, and from ten million on in the
/// form "1.234568E+07".
std::string toScoreText(float score);

/// The record of the run as it stands. Of a contest's score it holds only this run's share. Every
/// record of one run has the same id, so that the server counts the run once however often it
/// hears of it.
Trevanto::GameComplete currentRunRecord();

/// An id for a record that is not the run's own, such as the one that doubles it.
std::string newRecordId();

namespace Modules {

/// The play control has started this run.
bool hasRunStarted();

} // namespace Modules
