#include "platform/desktop/DesktopDevice.h"

#include "engine/core/Cipher.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/Location.h"
#include "platform/Settings.h"
#include "platform/desktop/KeptRandom.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"af", Afrikaans},  {"ar", Arabic},        {"be", Belarusian}, {"bg", Bulgarian},
    {"ca", Catalan},    {"cs", Czech},         {"da", Danish},     {"de", German},
    {"el", Greek},      {"en", English},       {"es", Spanish},    {"et", Estonian},
    {"eu", Basque},     {"fi", Finnish},       {"fo", Faroese},    {"fr", French},
    {"he", Hebrew},     {"hr", SerboCroatian}, {"hu", Hungarian},  {"id", Indonesian},
    {"is", Icelandic},  {"it", Italian},       {"ja", Japanese},   {"ko", Korean},
    {"lt", Lithuanian}, {"lv", Latvian},       {"nb", Norwegian},  {"nl", Dutch},
    {"nn", Norwegian},  {"pl", Polish},        {"pt", Portuguese}, {"ro", Romanian},
    {"ru", Russian},    {"sk", Slovak},        {"sl", Slovenian},  {"sr", SerboCroatian},
    {"sv", Swedish},    {"th", Thai},          {"tr", Turkish},    {"uk", Ukrainian},
    {"vi", Vietnamese}, {"zh", Chinese},       {"C", English},     {"POSIX", English}};

constexpr size_t kDeviceIdBytes = 16;

class LocationFromSettings final : public Location {
public:
    bool isEnabledByUser() const override { return settings().location.size() == 2; }
    void start() override { status_ = Status::Running; }
    void stop() override { status_ = Status::Stopped; }
    Status status() const override { return status_; }
    Position lastPosition() const override {
        return {settings().location.at(0), settings().location.at(1)};
    }

private:
    Status status_ = Status::Stopped;
};

std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

/// Hashed, because the machine's own id is not for programs to pass on. A machine without one, such
/// as a container, gets a random id that is kept in the data folder, since a player needs an id.
std::string uniqueId() try {
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    if (machineId.empty())
        machineId = desktop::keptRandomHex("device-id", kDeviceIdBytes);
    return engine::toHex(engine::sha256("trevanto" + machineId));
} catch (const engine::Error& error) {
    engine::Log::error("There is no device id: {}", error.what());
    return "";
}

} // namespace

SystemLanguage languageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [known, language] : kLanguages)
        if (known == code)
            return language;
    return Unknown;
}

void provideDesktopDevice() {
    utsname system{};
    uname(&system);
    engine::world().provide(std::make_shared<Device>(
        uniqueId(), languageOfLocale(localeName()), system.nodename, system.machine,
        fmt::format("{} {}", system.sysname, system.release)));
    engine::world().provide<Location>(std::make_shared<LocationFromSettings>());
}

} // namespace platform
