/*
 * Keeps the tables that commands, state members and setup actions enter from their constructors,
 * and splits the text behind a command into words. Arguments eats its text from the front: word()
 * goes through rest(), which throws when only blanks are left.
 */
#include "tools/driver/Command.h"

#include "engine/core/Strings.h"

namespace {

std::map<std::string_view, Command::Action>& commands() {
    static std::map<std::string_view, Command::Action> byName;
    return byName;
}

} // namespace

bool Arguments::isEmpty() const {
    return engine::trim(rest_).empty();
}

std::string_view Arguments::word() {
    const std::string_view all = rest();
    const std::string_view first = all.substr(0, all.find_first_of(" \t"));
    // rest() has emptied rest_, so what follows the word is put back: "on 3" gives "on" and leaves
    // " 3".
    rest_ = all.substr(first.size());
    return first;
}

std::string_view Arguments::rest() {
    if (isEmpty())
        throw engine::Error("an argument is missing");
    return engine::trim(std::exchange(rest_, {}));
}

bool Arguments::onOrOff() {
    const std::string_view choice = word();
    if (choice != "on" && choice != "off")
        throw engine::Error("expected on or off");
    return choice == "on";
}

Command::Command(std::string_view name, Action action) {
    // The first of two commands with one name stays.
    commands().emplace(name, action);
}

Command::Action Command::named(std::string_view name) {
    const auto found = commands().find(name);
    return found == commands().end() ? nullptr : found->second;
}

std::map<std::string_view, StateMember::Read>& StateMember::all() {
    static std::map<std::string_view, Read> members;
    return members;
}

std::vector<Setup::Action>& Setup::all() {
    static std::vector<Action> actions;
    return actions;
}
