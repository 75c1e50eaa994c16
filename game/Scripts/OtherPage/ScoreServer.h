#pragma once

#include "game/Prelude.h"

/// The classic score server: plain forms in, plain text out, and no sign-in.
namespace ScoreServer {

enum class List { Country, World, Multiplayer };

struct Row {
    std::string name, picture, score;

    bool hasPicture() const { return !picture.empty() && picture != "Null"; }
};

/// Posts the best score and the match counters, and calls back once they are stored. A device
/// without an id posts nothing, and is called back at once.
void postBestScore(const Callback<>& onStored);

/// A request that fails gives no rows.
void fetch(List list, const Callback<const std::vector<Row>&>& onRows);
/// Asks for a mission or a challenge. A request that fails gives an empty text.
void fetchOffer(const std::string& link, const Callback<const std::string&>& onOffer);

/// Lines with fewer than three fields, or whose score is not a whole number, are left out.
std::vector<Row> parseRows(std::string_view text);

} // namespace ScoreServer
