#pragma once

#include "engine/render/Texture.h"

#include <deque>
#include <map>

namespace engine {

class Face;

/// The service that holds every glyph drawn so far. Letters are distance fields, so that one serves
/// every size and outline; coloured ones are pictures.
class GlyphAtlas {
public:
    /// How far a field reaches beyond its letter, in ems.
    static const float kSpread;

    struct Glyph {
        Texture* texture = nullptr; ///< Null for a blank.
        Rect area;                  ///< In ems, from the pen.
        Rect uv{{0, 1}, {1, 0}};
    };

    const Glyph& find(const Face& face, unsigned index);

private:
    Glyph add(const Face& face, unsigned index);
    Pixels makeRoom(Pixels size);

    std::map<std::pair<const Face*, unsigned>, Glyph> glyphs_;
    std::deque<Texture> pages_;
    std::deque<Texture> pictures_;
    Pixels cursor_{0};
    int shelfHeight_ = 0;
};

} // namespace engine
