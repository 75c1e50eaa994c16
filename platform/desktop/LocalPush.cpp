#include "platform/desktop/LocalPush.h"

#include "engine/core/Cipher.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "platform/desktop/Later.h"

using namespace engine;

namespace desktop {
namespace {
constexpr size_t kTokenBytes = 16;
}

void LocalPush::checkDependencies(Callback<const std::string&> onStatus) {
    answerLater(onStatus, "");
}

void LocalPush::requestToken(Callback<const std::optional<std::string>&> onToken) {
    answerLater(onToken, token());
}

const std::optional<std::string>& LocalPush::token() try {
    const Path file = dataFolder() / "push-token";
    if (!token_ && !std::filesystem::exists(file))
        FileReplacer().replace(file, toHex(secureRandomBytes(kTokenBytes)));
    if (!token_)
        token_ = readFile(file);
    return token_;
} catch (const Error& error) {
    Log::error("There is no push token: {}", error.what());
    return token_;
}

} // namespace desktop
