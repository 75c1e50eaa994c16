#pragma once

#include "engine/content/StringTable.h"
#include "game/Prelude.h"

using engine::StringKey;

namespace Trevanto::Localization {

/// Where the interface's code gets its texts. The run's classic texts are AllLanguages'.
struct LocalizationManager {
    /// The text of a key such as "CommonWord/Coins", in the selected locale.
    static std::string FindKeyEntry(std::string_view key) {
        return service<engine::StringTable>().text(key);
    }

    /// The same, with the values put in place of {0}, {1}...
    template <class... Values>
    static std::string FindKeyEntry(std::string_view key, const Values&... values) {
        return fmt::format(fmt::runtime(FindKeyEntry(key)), values...);
    }
};

} // namespace Trevanto::Localization

using Trevanto::Localization::LocalizationManager;
