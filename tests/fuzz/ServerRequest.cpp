// A request to the local server, from a signed-in player, with any body on any route.

#include "engine/core/Cipher.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TempFolder.h"
#include "server/core/Services.h"
#include "server/http/Router.h"
#include "tests/fuzz/FuzzInput.h"

using engine::toBase64;
using engine::VirtualClock;
using namespace server;

namespace {

const std::string kIdentity = "fuzz";
const Accounts::Application kPlayer{kIdentity, "GOOGLE", "fuzz@example.org", "fuzz-device", 20};

struct LocalServer {
    LocalServer() { engine::Log::setEnabled(false); }

    /// A player to speak as. An earlier input may have signed it out, or deleted it.
    std::string bearer() {
        if (services.accounts.withBearer(bearer_))
            return bearer_;
        services.transact([&] {
            const auto account = services.accounts.withIdentity(kIdentity);
            bearer_ = "Bearer " + services.accounts.issueToken(
                                      account ? *account : services.accounts.create(kPlayer));
        });
        return bearer_;
    }

    /// The body as the game sends it, or as it comes when `isRaw`.
    std::string bodyOf(std::string_view text, bool isRaw) const {
        if (isRaw)
            return std::string(text);
        const Json body = {{"encryptedData", toBase64(services.cipher.encrypt(text))}};
        return body.dump();
    }

    engine::TempFolder folder;
    VirtualClock clock;
    Services services{folder.path(), 0, clock, Settings::installed()};
    Router router{services};
    const std::vector<std::string> routes = router.routes();

private:
    std::string bearer_;
};

} // namespace

FUZZ_TARGET(text) {
    static LocalServer local;
    const std::string& route = local.routes[takeChoice(text, local.routes.size())];
    const bool isRaw = takeChoice(text, 2) == 1;
    const size_t space = route.find(' ');
    Request request{.method = route.substr(0, space),
                    .path = route.substr(space + 1),
                    .authorization = local.bearer(),
                    .body = local.bodyOf(text, isRaw)};
    try {
        (void)local.router.dispatch(request);
    } catch (const Refusal&) { // NOLINT(bugprone-empty-catch): a body the route cannot take.
    }
}
