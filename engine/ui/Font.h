#pragma once

#include "engine/content/Asset.h"

namespace engine {

/// An installed typeface, by its file's name: `<font name="display" file="Name.otf"/>`. What it
/// lacks is taken, letter by letter, from the standard font and then from the fallbacks.
class Font {
public:
    static constexpr std::string_view kKind = "font";

    static Asset<Font> load(const AssetSource& source);

    std::string file;
};

} // namespace engine
