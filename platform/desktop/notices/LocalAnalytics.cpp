/*
 * Turns analytics and attribution events into the same form of JSON entry and writes them to two
 * separate journals. A request for an advertising id is answered through answerLater with a reason
 * instead of an id.
 */
#include "platform/desktop/notices/LocalAnalytics.h"

#include "platform/desktop/Later.h"
#include "platform/desktop/notices/Journal.h"

using engine::Json;

namespace desktop {
namespace {

Json entryOf(std::string_view event, const std::optional<platform::Properties>& properties) {
    Json entry = Json::object({{"event", event}});
    // Absent properties leave the key out of the entry, while an empty set still writes it.
    if (properties)
        entry.set("properties", Json::object({properties->begin(), properties->end()}));
    return entry;
}

} // namespace

void LocalAnalytics::track(std::string_view event,
                           const std::optional<platform::Properties>& properties) {
    writeToJournal("analytics", entryOf(event, properties));
}

void LocalAnalytics::requestAdvertisingId(
    engine::Callback<const std::string&, bool, const std::string&> onId) {
    answerLater(std::move(onId), "", false, "the desktop has no advertising id");
}

void LocalAttribution::send(std::string_view event, const platform::Properties& values) {
    writeToJournal("attribution", entryOf(event, values));
}

} // namespace desktop
