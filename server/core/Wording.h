#pragma once

#include "server/core/Catalogue.h"
#include "server/players/Accounts.h"

namespace server {

struct Services;

/// The server's own texts in the language that the player's game last reported. The catalogues are
/// written in English; "phrases.json" holds the other languages under the names that the game
/// reports ("Japanese"), each a map from the English text to its own.
class Wording {
public:
    /// English, which needs no phrases.
    Wording() = default;
    Wording(Catalogue& catalogue, const std::string& language);
    /// From the contents of "phrases.json".
    Wording(const Json& phrases, const std::string& language);

    /// The text in the player's language; the English itself where it has none.
    std::string operator()(const std::string& english) const;
    std::string operator()(const char* english) const { return (*this)(std::string(english)); }
    /// A catalogue's text.
    std::string operator()(const Json& english) const {
        return (*this)(english.get<std::string>());
    }
    /// A text as the inbox keeps it, which messageText wrote.
    std::string message(const std::string& stored) const;

private:
    const Json* phrases_ = nullptr;
};

/// An English text to keep, and read out later in the reader's language; `with` holds what fills
/// its "{}" in turn, each a catalogue text or a number.
std::string messageText(const std::string& english, const Json& with);

/// The wording for that account; English for an empty one or one whose game never said.
Wording wordingFor(Catalogue& catalogue, Accounts& accounts, const AccountId& account);
/// The same, for a caller outside a transaction, which it opens for the reading.
Wording wordingFor(Services& services, const AccountId& account);

} // namespace server
