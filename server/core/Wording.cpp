/*
 * Translates the server's English texts by looking them up in a phrase map, with the English as
 * its own key and fallback. Texts with values are stored as a JSON template by messageText and
 * translated only when message reads them, so the reader's language at that time counts.
 */
#include "server/core/Wording.h"

#include "server/core/Services.h"

#include <fmt/args.h>

namespace server {

Wording::Wording(Catalogue& catalogue, const std::string& language)
    : Wording(catalogue["phrases"], language) {}

Wording::Wording(const Json& phrases, const std::string& language) {
    // Points into the caller's JSON, which must outlive this object. An unknown language leaves
    // the pointer null, which means English.
    if (const auto found = phrases.find(language); found != phrases.end())
        phrases_ = &*found;
}

std::string Wording::operator()(const std::string& english) const {
    if (!phrases_)
        return english;
    const auto found = phrases_->find(english);
    return found != phrases_->end() ? found->get<std::string>() : english;
}

std::string Wording::message(const std::string& stored) const {
    // With exceptions off, text that is not JSON gives a discarded value, so a plain stored
    // sentence is simply translated.
    const Json kept = Json::parse(stored, nullptr, false);
    if (!kept.is_object() || !kept.contains("text"))
        return (*this)(stored);
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    // For "You got {} {}" with [5, "coins"], 5 is filled in as it is and "coins" is translated
    // first.
    for (const Json& value : kept["with"])
        values.push_back(value.is_string() ? (*this)(value) : toText(value));
    try {
        return fmt::vformat((*this)(kept["text"]), values);
    } catch (const fmt::format_error&) {
        // A translation whose placeholders do not fit the values falls back to the English
        // template.
        return fmt::vformat(textOf(kept, "text"), values);
    }
}

std::string messageText(const std::string& english, const Json& with) {
    return with.empty() ? english : Json{{"text", english}, {"with", with}}.dump();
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
