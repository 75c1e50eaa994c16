#pragma once

#include "game/GlobalScript/Records/Requests.h"

/// The run's score as results show and report it: its whole part, plus one.
float reportedScore();

/// A number as the server takes a score: seven significant digits, and from ten million on in the
/// form "1.234568E+07".
std::string toScoreText(float score);

/// The record of the run as it stands. Of a contest's score it holds only this run's share.
Trevanto::GameComplete currentRunRecord();
