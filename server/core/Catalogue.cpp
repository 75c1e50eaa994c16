/*
 * Parses each named JSON file on its first lookup and keeps it, and finds a list's entry by id.
 */
#include "server/core/Catalogue.h"

#include "server/core/Refusal.h"

namespace server {

const Json& Catalogue::operator[](const std::string& name) {
    if (!files_.contains(name))
        files_.emplace(name, Json::parse(engine::readFile(folder_ / (name + ".json"))));
    // Map nodes stay put, so references handed out earlier outlast later loads.
    return files_.at(name);
}

const Json& entryWithId(const Json& list, const std::string& id) {
    for (const Json& entry : list)
        if (entry.at("id") == id)
            return entry;
    throw Refusal("This is no longer available.");
}

} // namespace server
