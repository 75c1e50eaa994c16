#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Geometry.h"

#include <map>

namespace engine {

class Texture;

/// A picture for pages. One from content is a drawing, rasterised when first shown and at the size
/// it is shown, so it is sharp in any window.
class Sprite {
public:
    static constexpr std::string_view kKind = "sprite";

    /// What the baker writes before the drawing's text.
    struct Shape {
        Vec2 size{0};  ///< In canvas units.
        Insets border; ///< The edges that keep their size when the sprite is stretched.
        bool isOpaque = false;
    };

    static Asset<Sprite> load(AssetSource source);

    const std::string& name() const { return name_; }
    Vec2 size() const { return shape_.size; }
    const Insets& border() const { return shape_.border; }
    bool isOpaque() const { return shape_.isOpaque; }

private:
    std::string name_;
    Shape shape_;
    std::string drawing_;
};

} // namespace engine
