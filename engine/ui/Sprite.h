#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Geometry.h"

#include <map>

namespace engine {

struct Binder;
class Picture;
class Texture;

/// A picture for pages. One from content is a drawing, rasterised when first shown and at the size
/// it is shown, so it is sharp in any window.
class Sprite {
public:
    static constexpr std::string_view kKind = "sprite";

    static Asset<Sprite> load(AssetSource source);
    /// A plain white icon of the installed icon set, for tinting. Throws Error for an unknown name.
    static Asset<Sprite> icon(std::string_view name);
    static Asset<Sprite> fromSvg(std::string drawing, Vec2 size, Insets border = {});
    /// A pixel counts as a canvas unit. What the texture uploads is made here, so a picture
    /// decoded on a thread of its own can be made ready there too.
    static Asset<Sprite> fromPicture(Picture picture);
    /// Shows whatever the texture holds at the time.
    static Asset<Sprite> fromTexture(std::shared_ptr<Texture> texture);

    /// Empty unless it came from content.
    const std::string& name() const { return name_; }
    /// In canvas units.
    Vec2 size() const;
    /// The edges that keep their size when the sprite is stretched.
    const Insets& border() const { return border_; }
    bool isOpaque() const { return isOpaque_; }

    /// A drawing comes at `scale` pixels to the unit; anything else as it is.
    Picture picture(float scale = 1) const;
    /// A texture that is sharp when the sprite shows at `magnification` times its size.
    Texture& texture(float magnification);

private:
    std::string name_;
    Vec2 size_{0};
    Insets border_;
    bool isOpaque_ = false;
    std::string drawing_;
    std::shared_ptr<Texture> fixed_;
    std::map<int, std::shared_ptr<Texture>> rasters_; ///< By half-octave of magnification.
    float rasterDensity_ = 0; ///< The display's pixels per unit when those were made.
};

/// Content names a sprite, or writes "icon:gear-fill" for one of the icon set.
void parseField(Asset<Sprite>& field, std::string_view text, const Binder& binder);

} // namespace engine
