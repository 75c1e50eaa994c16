/*
 * Reports what Sightlines finds at the moment of asking, as three lists of names. A list with
 * nothing in it is an empty array, not a null.
 */
#include "tools/driver/Command.h"
#include "tools/driver/Sightlines.h"

using engine::Json;

namespace {

Json listOf(const std::vector<std::string>& names) {
    Json list = Json::array();
    for (const std::string& name : names)
        list.push(name);
    return list;
}

const StateMember cameraMember("camera", [] {
    const Sightlines seen = Sightlines::now();
    return Json::object({{"inside", listOf(seen.inside)},
                         {"hides", listOf(seen.hides)},
                         {"faded", listOf(seen.faded)}});
});

} // namespace
