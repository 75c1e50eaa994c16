#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The score server's offers: one line of fields between ";", of which the first two are not read.
// A record parses only if the game can both play and pay it.

/// Collect `count` of the item `itemKind` in one run.
struct MissionRecord {
    int itemKind, count, bonusKind, bonusAmount;

    static std::optional<MissionRecord> parse(std::string_view text);
};

/// Collect a word's letters, in order, in one run.
struct ChallengeRecord {
    std::vector<std::string> letters;
    int bonusKind;
    int leastBonus, mostBonus; ///< The upper bound is left out, unless the two are equal.

    static std::optional<ChallengeRecord> parse(std::string_view text);
};
