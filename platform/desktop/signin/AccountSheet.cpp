/*
 * Asks the player for an e-mail address and remembers the answers in a text file, latest first.
 * Opening fills the rows from that file; a pick, a valid typed address or a cancel then ends in
 * close(), which hands the outcome to the callback given at opening. The list read at the start
 * serves the whole life of the sheet, for the rows and for the order saved.
 */
#include "platform/desktop/signin/AccountSheet.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "platform/desktop/BackKey.h"
#include "platform/desktop/Templates.h"

#include <fstream>

using namespace engine;

namespace desktop {
namespace {

/// Offered until there are real ones, so that a newcomer need type nothing.
constexpr std::string_view kSampleAccount = "player@example.com";

Path accountsFile() {
    return dataFolder() / "accounts.txt";
}

bool isEmailAddress(std::string_view text) {
    const auto sides = split(text, '@');
    // "a@b" passes; "a@b@c" has three sides, "@b" an empty one, and "a b@c" is two words.
    return sides.size() == 2 && !sides[0].empty() && !sides[1].empty() && words(text).size() == 1;
}

std::vector<std::string> recentAccounts() {
    std::vector<std::string> accounts;
    std::ifstream file(accountsFile());
    for (std::string address; file >> address;)
        accounts.push_back(address);
    // The list is never returned empty, so Continue() can fall back on the first account when
    // nothing is typed.
    if (accounts.empty())
        accounts.emplace_back(kSampleAccount);
    return accounts;
}

void moveToFront(std::vector<std::string> accounts, const std::string& email) {
    // Erasing first keeps an address from being listed twice: choosing c from a, b, c saves c, a,
    // b.
    std::erase(accounts, email);
    accounts.insert(accounts.begin(), email);
    guarded("remembering an account",
            [&] { FileReplacer().replace(accountsFile(), join(accounts, "\n")); });
}

} // namespace

COMPONENT(AccountSheet, Component) {
    REQUIRED(accountRow, emailField, invalidNote);
    HANDLERS(Pick, Continue, Cancel);
}

void AccountSheet::open(OnClosed onClosed) {
    openTemplate<AccountSheet>("AccountSheet").onClosed_ = std::move(onClosed);
}

void AccountSheet::onStart() {
    service<BackKey>().claim({this, &AccountSheet::Cancel});
    accounts_ = recentAccounts();
    for (size_t i = 0; i < accountRow.size(); ++i) {
        accountRow[i]->setActive(i < accounts_.size());
        if (i < accounts_.size())
            accountRow[i]->getBelow<Text>()->setText(accounts_[i]);
    }
}

void AccountSheet::Pick(int row) {
    close(std::string(accounts_.at(size_t(row))));
}

void AccountSheet::Continue() {
    const std::string email = toLower(trim(emailField->text));
    if (email.empty())
        Pick(0);
    else if (isEmailAddress(email))
        close(email);
    else
        invalidNote->setActive(true);
}

void AccountSheet::Cancel() {
    close(std::nullopt);
}

void AccountSheet::close(const std::optional<std::string>& email) {
    object().destroy();
    // Saved before the callback runs, so a sheet opened from there reads the new order.
    if (email)
        moveToFront(accounts_, *email);
    // Emptied as it is taken, so the callback runs at most once.
    if (const OnClosed onClosed = std::exchange(onClosed_, {}))
        onClosed(email);
}

} // namespace desktop
