#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A text's letters, with the colour that tags have given each. Reuse one to reuse its memory.
class Markup {
public:
    std::u32string letters;
    std::vector<std::optional<Color>> colors;

    /// Anything in angle brackets that is no colour tag stays as it is written.
    void read(std::string_view text, bool readsTags);

private:
    bool takeTag(std::string_view& text);

    std::vector<Color> open_;
};

} // namespace engine
