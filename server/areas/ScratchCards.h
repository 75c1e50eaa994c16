#pragma once

#include "server/http/Call.h"

namespace server {

/// Opens a locked card for an ad. Throws Refusal while the card is still waiting.
void unlockScratchCard(Call& call, const std::string& bundleId);

} // namespace server
