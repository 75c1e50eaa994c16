#pragma once

#include "platform/Gallery.h"

namespace engine {
class Text;
}

namespace desktop {

/// Stands in for a phone's photo picker: a grid of thumbnails, each named after its file.
class GallerySheet final : public engine::Component {
public:
    engine::Ref<engine::Object> tileTemplate, tiles, emptyPanel;
    engine::Ref<engine::Text> folderText;

    void present(const engine::Path& folder, std::vector<engine::Path> files,
                 platform::Gallery::OnPicked onPicked);
    void Cancel();

private:
    engine::Routine addTiles(std::vector<engine::Path> files);
    void addTile(const engine::Path& file);

    platform::Gallery::OnPicked onPicked_;
};

} // namespace desktop
