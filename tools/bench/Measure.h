#pragma once

#include "app/Options.h"
#include "engine/core/Json.h"
#include "game/Scripts/View/Environments/Environment.h"

// The game keeps its state in statics, so a process can measure one thing once. Each returns the
// figures by name.

/// Plays that many seconds of a run at top speed, in a game with those options.
engine::Json measureRun(Environment environment, int seconds, const Options& options);

/// Scrolls the longest list a player can open, a hundred transactions, by drags for that many
/// seconds.
engine::Json measureListPage(int seconds, const Options& options);

/// Opens the leaderboard with a hundred thousand rows, drags it, and opens another tab of as many,
/// drawing and timing every frame: the page's first second apart from the frames that follow.
engine::Json measureLeaderboardPage(const Options& options);

/// Reads a megabyte of an array of objects and of a wide object, with the game's reader and with
/// the library's plain one.
engine::Json measureJsonReading();
void printJsonReading(const engine::Json& figures);
