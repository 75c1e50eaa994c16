#include "server/core/Wording.h"

#include "server/core/Services.h"

namespace server {

Wording::Wording(Catalogue& catalogue, const std::string& language) {
    const Json& all = catalogue["phrases"];
    if (const auto found = all.find(language); found != all.end())
        phrases_ = &*found;
}

std::string Wording::operator()(const std::string& english) const {
    if (!phrases_)
        return english;
    const auto found = phrases_->find(english);
    return found != phrases_->end() ? found->get<std::string>() : english;
}

Wording wordingFor(Catalogue& catalogue, Accounts& accounts, const AccountId& account) {
    if (account.empty())
        return {};
    const Json row = accounts.read(account);
    return row.is_null() ? Wording() : Wording(catalogue, textOf(row, "language"));
}

Wording wordingFor(Services& services, const AccountId& account) {
    Wording words;
    services.transact([&] { words = wordingFor(services.catalogue, services.accounts, account); });
    return words;
}

} // namespace server
