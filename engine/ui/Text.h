#pragma once

#include "engine/content/StringTable.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Font.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

#include <fmt/format.h>

namespace engine {

/// The side of its rectangle that a text sets to what it needs.
ENUM(TextFit, None, Width, Height)

/// A shaped text in any script. It wraps, and shrinks until it fits its rectangle.
class Text : public Graphic {
public:
    std::string text;
    StringKey key; ///< Of the string table: fills `text`, and again when the language changes.
    Asset<Font> font;
    float fontSize = 40;
    float minFontSize = 14;
    float lineHeight = 1.2f; ///< In font sizes.
    Alignment align;
    bool wrap = true;
    /// Reads <color=#rrggbb>...</color>. Switch it off for what players or servers wrote.
    bool tags = true;
    TextFit fit = TextFit::None;
    float maxWidth = kCanvasWidth; ///< Where a text that fits its width starts to shrink.
    float outline = 0;             ///< In canvas units; up to a sixth of the font size.
    Color outlineColor{0, 0, 0, 1};

    /// Both replace the key, and allocate only for a text longer than any before.
    void setText(std::string_view value);
    template <class... Args>
    void format(fmt::format_string<Args...> pattern, Args&&... args) {
        fmt::memory_buffer buffer;
        fmt::format_to(fmt::appender(buffer), pattern, std::forward<Args>(args)...);
        setText({buffer.data(), buffer.size()});
    }
    void setKey(std::string_view value);

    /// Set anew only when something has changed.
    const TextLayout& layout();
    /// The point of the rectangle that the layout counts from.
    Vec2 origin() const;
    /// As it is read: without tags.
    std::string plainText() const;

    void onCreate() override { prepare(); }
    void prepare() override;
    void arrange() override;
    void paint(Painter& painter) override;

private:
    TextFormat currentFormat() const;

    TextLayout layout_;
    std::string laidOutText_;
    std::optional<TextFormat> laidOutFormat_;
    int localeRevision_ = -1;
};

} // namespace engine
