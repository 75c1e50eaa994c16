#pragma once

#include "engine/ui/text/Face.h"

#include <map>
#include <memory>

namespace engine {

struct TextFormat;

struct FaceFile {
    std::string_view file;
    int index = 0;
    float boldening = 0; ///< Brings a bold face nearer to the standard one's weight.
};

/// The installed fonts, each opened when a letter first needs it.
class Faces {
public:
    Faces();
    ~Faces();

    /// Finds the face for each letter. Returns whether every letter has a glyph.
    bool choose(std::u32string_view letters, const TextFormat& format, std::vector<Face*>& chosen);

private:
    Face& standard();
    /// The standard face has the Japanese ideographs only, and a text should not mix two designs.
    bool needsChineseFace(std::u32string_view letters);
    /// Null when it is not installed.
    Face* open(const FaceFile& wanted);
    Face* find(char32_t letter, Face* preferred);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, Path, std::less<>> installed_;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> opened_;
};

} // namespace engine
