#pragma once

#include <string_view>

/// Claims that move the wallet end the same way when their answer is not a plain yes.
namespace Trevanto {

/// What the answer to such a claim tells.
enum class ClaimAnswer {
    Done,        ///< Accepted, though the rest of the reply could not be read.
    AlreadyDone, ///< Refused because the server had done it before: the claim is closed as done.
    Refused,     ///< Refused for another reason, whose message the client has shown.
    Unknown,     ///< Lost or unreadable: the server may or may not have done it.
};

ClaimAnswer claimAnswerOf(std::string_view reply);

/// Closes a claim whose answer was lost, unreadable or refused, by asking: the wallet is read from
/// the server again, which rewrites every header shown, and a player whose answer told nothing is
/// told so. The page then asks for its own state, and may close the claim as done by the answer.
ClaimAnswer settleClaim(std::string_view reply);

} // namespace Trevanto
