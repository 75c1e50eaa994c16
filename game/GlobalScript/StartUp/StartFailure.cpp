/*
 * Fills the page shown when the data folder takes no writing. onCreate reads the StartFailure
 * service, sets the string table's locale, and then gives the message a key built from the
 * trouble's name, such as StartFailure/DiskFull.
 */
#include "game/GlobalScript/StartUp/StartFailure.h"

#include "engine/content/Register.h"
#include "engine/content/StringTable.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Localization/Language_Item.h"
#include "platform/Device.h"

COMPONENT(StartFailurePage, Component) {
    REQUIRED(Message, Folder);
    HANDLERS(Quit);
}

namespace {

engine::Locale playersLocale() {
    using platform::SystemLanguage;
    // A stored name that matches no locale falls through to the device's language.
    if (const auto chosen = engine::enumNamed<engine::Locale>(
            engine::preferences().getString(Trevanto::Localization::kLanguageChoiceKey)))
        return *chosen;
    // Both Chinese settings share one locale; another language is matched by its name, and one
    // without a match gets English.
    const SystemLanguage device = service<platform::Device>().language;
    if (device == SystemLanguage::ChineseSimplified || device == SystemLanguage::ChineseTraditional)
        return engine::Locale::Chinese;
    return engine::enumNamed<engine::Locale>(engine::nameOf(device))
        .value_or(engine::Locale::English);
}

} // namespace

void StartFailurePage::onCreate() {
    const StartFailure& failure = service<StartFailure>();
    service<engine::StringTable>().setLocale(playersLocale());
    Message->setKey(fmt::format("StartFailure/{}", engine::nameOf(failure.trouble)));
    Folder->setText(failure.folder.string());
}

void StartFailurePage::Quit() {
    world().quit();
}
