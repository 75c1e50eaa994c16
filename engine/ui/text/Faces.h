#pragma once

#include "engine/ui/text/Face.h"

#include <map>
#include <memory>

namespace engine {

class Font;

/// The installed fonts, each opened when a letter first needs it.
class Faces {
public:
    Faces();
    ~Faces();

    /// Finds the face for each letter. Returns whether every letter has a glyph.
    bool choose(std::u32string_view letters, const Font* font, std::vector<Face*>& chosen);

private:
    /// Null when it is not installed.
    Face* open(std::string_view file, int index = 0, float boldening = 0);
    Face* find(char32_t letter, Face* preferred);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, Path, std::less<>> installed_;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> opened_;
};

} // namespace engine
