/*
 * Registers the commands that let a script pause, wait for a condition or read the state, and some
 * of the members it can ask for. The static objects do this by being constructed, so nothing here
 * is called by name.
 */
#include "engine/scene/Time.h"
#include "tools/driver/Command.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr double kDefaultPatience = 30;

/// Whether the value is the wanted one, or is a list that holds it. "none" is the empty list.
bool isOrHolds(const Json& value, std::string_view wanted) {
    if (!value.isArray())
        return value.asText() == wanted;
    return (value.size() == 0 && wanted == "none") ||
           std::ranges::any_of(value.items(), [&](auto& item) { return item.asText() == wanted; });
}

const Command waitCommand("wait",
                          [](Call call) { call.driver.runSeconds(call.arguments.take<double>()); });

const Command untilCommand("until", [](Call call) {
    const std::string_view key = call.arguments.word();
    const std::string_view wanted = call.arguments.word();
    const auto member = StateMember::all().find(key);
    // An unknown key fails at once, before the driver runs.
    if (member == StateMember::all().end())
        throw Error("the state has no member {}", key);
    const StateMember::Read read = member->second;
    // The member is read afresh at each check and once more for the message, so the error shows
    // the value at the time of giving up. A third argument replaces the default patience.
    if (!call.driver.runUntil([&] { return isOrHolds(read(), wanted); },
                              call.arguments.take(kDefaultPatience)))
        throw Error("{} is still {}, not {}", key, read().asText(), wanted);
});

const Command stateCommand("state", [](Call call) {
    const Json state = call.driver.state();
    for (const auto& [name, value] : state.members())
        call.answer.set(name, value);
});

const StateMember scene("scene", [] { return Json(world().sceneName()); });
const StateMember timeScale("timeScale", [] { return Json(Time::scale()); });
const StateMember errors("errors", [] { return Json(caughtErrorCount()); });

} // namespace
