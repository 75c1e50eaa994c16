/*
 * Calls a bound handler with the payload or its stored argument, if the target still exists.
 */
#include "engine/scene/Event.h"

namespace engine {

void BoundHandler::call(const std::string& payload) const {
    if (!target)
        return;
    guarded(handler->name,
            [&] { handler->call(*target, takesPayload ? Argument{payload} : argument); });
}

} // namespace engine
