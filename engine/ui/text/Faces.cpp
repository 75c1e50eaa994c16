#include "engine/ui/text/Faces.h"

#include "engine/core/Error.h"
#include "engine/ui/Font.h"
#include "engine/ui/text/Scripts.h"

#include <freetype/freetype.h>

#include <algorithm>

namespace engine {
namespace {

struct Fallback {
    std::string_view file;
    int index = 0;
    float boldening = 0; ///< Brings a bold face nearer to the standard one's weight.
};

constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr Fallback kStandard{"Mplus1-Black.otf"};
constexpr Fallback kEmoji{"NotoColorEmoji.ttf"};
constexpr Fallback kSimplifiedChinese{"NotoSansCJK-Bold.ttc", 2, 0.016f};
constexpr Fallback kFallbacks[] = {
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
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFontFolder, ignored))
        installed_.emplace(entry.path().filename(), entry.path());
}

Faces::~Faces() {
    opened_.clear();
    FT_Done_FreeType(library_);
}

bool Faces::choose(std::u32string_view letters, const Font* font, std::vector<Face*>& chosen) {
    Face* standard = open(kStandard.file);
    if (!standard)
        throw Error("the font {} is not installed", kStandard.file);
    Face* own = font ? open(font->file) : standard;
    // The standard face has the Japanese ideographs only, and a line should not mix two designs.
    const bool isChinese = std::ranges::any_of(letters, [&](char32_t letter) {
        return isIdeograph(letter) && !standard->glyphOf(letter);
    });
    bool isComplete = true;
    chosen.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t letter = letters[i];
        Face* preferred = own;
        if (i > 0 && clingsToPrevious(letter))
            preferred = chosen.back();
        else if (letters.substr(i + 1).starts_with(kEmojiSelector))
            preferred = open(kEmoji.file);
        else if (isChinese && isIdeograph(letter))
            preferred = open(kSimplifiedChinese.file, kSimplifiedChinese.index,
                             kSimplifiedChinese.boldening);
        Face* face = find(letter, preferred);
        isComplete &= face != nullptr;
        chosen.push_back(face ? face : standard);
    }
    return isComplete;
}

Face* Faces::open(std::string_view file, int index, float boldening) {
    if (const auto known = opened_.find(file); known != opened_.end())
        return known->second.get();
    std::unique_ptr<Face>& face = opened_[std::string(file)];
    if (const auto path = installed_.find(file); path != installed_.end())
        face = std::make_unique<Face>(library_, path->second, index, boldening);
    return face.get();
}

Face* Faces::find(char32_t letter, Face* preferred) {
    if (preferred && (isInvisible(letter) || preferred->glyphOf(letter)))
        return preferred;
    for (const Fallback& each : kFallbacks)
        if (Face* face = open(each.file, each.index, each.boldening); face && face->glyphOf(letter))
            return face;
    return nullptr;
}

} // namespace engine
