/*
 * Picks a face for each letter from the fonts installed on the system. The constructor only lists
 * the files by name; open loads a face on first use and keeps it, and choose combines a preferred
 * face with the fallbacks in find. The pointers it hands out belong to opened_ and last as long as
 * this object.
 */
#include "engine/ui/text/Faces.h"

#include "engine/core/Error.h"
#include "engine/ui/Font.h"
#include "engine/ui/text/Scripts.h"
#include "engine/ui/text/TextLayout.h"

#include <freetype/freetype.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr FaceFile kStandard{"Mplus1-Black.otf"};
constexpr FaceFile kEmoji{"NotoColorEmoji.ttf"};
constexpr FaceFile kSimplifiedChinese{"NotoSansCJK-Bold.ttc", 2, 0.022f};
// The order matters: find takes the first face that has the letter.
constexpr FaceFile kFallbacks[] = {
    kStandard,
    {"NotoSans-Bold.ttf", 0, 0.034f},
    {"NotoSansArabic-Bold.ttf", 0, 0.02f},
    kEmoji,
    kSimplifiedChinese,
    {"NotoSansDevanagari-Bold.ttf"},
    {"NotoSansBengali-Bold.ttf"},
    {"NotoSansThai-Bold.ttf"},
    {"NotoSansHebrew-Bold.ttf"},
    {"NotoSansSymbols-Bold.ttf"},
    {"NotoSansSymbols2-Regular.ttf"},
};

} // namespace

Faces::Faces() {
    if (FT_Init_FreeType(&library_) != 0)
        throw Error("the font library does not start");
    // A missing folder leaves the list empty instead of throwing. Of two files with the same name,
    // the first one found stays.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFontFolder, ignored))
        installed_.emplace(entry.path().filename(), entry.path());
}

Faces::~Faces() {
    // The faces must go before the library, which frees the faces still open in it; closing them
    // afterwards would touch freed memory.
    opened_.clear();
    FT_Done_FreeType(library_);
}

bool Faces::choose(std::u32string_view letters, const TextFormat& format,
                   std::vector<Face*>& chosen) {
    Face* own = format.font ? open({format.font->file}) : &standard();
    // Decided once for the whole text: a single ideograph that the standard face lacks sends all
    // of its ideographs to the Chinese face.
    const bool isChinese = format.isChinese || needsChineseFace(letters);
    bool isComplete = true;
    chosen.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        Face* preferred = own;
        // An accent or joiner has to share its base letter's face to be shaped with it. It moves
        // to a fallback only if it is visible and that face lacks it.
        if (i > 0 && clingsToPrevious(letters[i]))
            preferred = chosen.back();
        else if (letters.substr(i + 1).starts_with(kEmojiSelector))
            preferred = open(kEmoji);
        else if (isChinese && isIdeograph(letters[i]))
            preferred = open(kSimplifiedChinese);
        Face* face = find(letters[i], preferred);
        isComplete &= face != nullptr;
        // The list gets an entry for each letter even when no face has it, because the shaper
        // indexes it by letter.
        chosen.push_back(face ? face : &standard());
    }
    return isComplete;
}

Face& Faces::standard() {
    Face* face = open(kStandard);
    if (!face)
        throw Error("the font {} is not installed", kStandard.file);
    return *face;
}

bool Faces::needsChineseFace(std::u32string_view letters) {
    return std::ranges::any_of(letters, [&](char32_t letter) {
        return isIdeograph(letter) && !standard().glyphOf(letter);
    });
}

Face* Faces::open(const FaceFile& wanted) {
    if (const auto known = opened_.find(wanted.file); known != opened_.end())
        return known->second.get();
    // The entry is made before the lookup, so a font that is not installed is remembered as null
    // and not searched for again.
    std::unique_ptr<Face>& face = opened_[std::string(wanted.file)];
    if (const auto path = installed_.find(wanted.file); path != installed_.end())
        face = std::make_unique<Face>(library_, path->second, wanted.index, wanted.boldening);
    return face.get();
}

Face* Faces::find(char32_t letter, Face* preferred) {
    if (preferred && (isInvisible(letter) || preferred->glyphOf(letter)))
        return preferred;
    for (const FaceFile& each : kFallbacks)
        if (Face* face = open(each); face && face->glyphOf(letter))
            return face;
    return nullptr;
}

} // namespace engine
