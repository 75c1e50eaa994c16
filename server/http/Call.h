#pragma once

#include "server/core/Services.h"
#include "server/core/Wording.h"
#include "server/http/Request.h"

namespace server {

/// One request as its handler sees it. The readers throw Refusal on a value of the wrong kind.
struct Call {
    /// A member of the body; empty when it is absent.
    std::string text(const char* name) const;
    /// The game sends most numbers as texts. An absent or empty one is 0.
    std::int64_t number(const char* name) const;

    /// The part of `list` that the body's "page" and `sizeName` ask for.
    Json pageOf(const Json& list, const char* sizeName = "limit") const;
    /// That page under `listName`, with "totalRecords" and "totalPages".
    Json paged(const char* listName, const Json& list) const;

    /// The server's services, for the player who asks.
    Claims::State claimOf(const std::string& item) const {
        return services.claims.of(account, item);
    }
    /// Refuses when it was claimed at `since` or later.
    void claimOnce(const std::string& item, DateTime since = {},
                   const char* refusal = Claims::kAlreadyClaimed) const {
        services.claims.claimOnce(account, item, now, since, refusal);
    }
    /// Credits a reward of the catalogue.
    void pay(const Json& reward, const std::string& reason) const;
    /// The server's own texts, in the language of the player who asks.
    Wording words() const { return wordingFor(services.catalogue, services.accounts, account); }

    Services& services;
    const Request& request;
    const DateTime now;
    AccountId account;                ///< Empty on a route that needs no token.
    const Json& body;                 ///< The request record, decrypted.
    const char* unreadable = nullptr; ///< Why the record could not be read, if it could not.
    std::string message = "Success";  ///< For the reply's envelope.
};

/// The whole part of a decimal text such as "00", "-3" or "1.234567E+07".
std::int64_t wholeNumber(std::string_view text);

} // namespace server
