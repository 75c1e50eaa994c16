#pragma once

#include "engine/core/Files.h"
#include "server/core/Json.h"

#include <map>

namespace server {

/// The data files that say what is on offer. Each is read when it is first asked for.
class Catalogue {
public:
    explicit Catalogue(engine::Path folder) : folder_(std::move(folder)) {}

    /// The contents of "NAME.json".
    const Json& operator[](const std::string& name);

private:
    engine::Path folder_;
    std::map<std::string, Json> files_;
};

/// The element of `list` whose "id" is `id`. Refuses the request when there is none.
const Json& entryWithId(const Json& list, const std::string& id);

} // namespace server
