#pragma once

#include "engine/content/StringTable.h"
#include "platform/Sharing.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace desktop {

class LocalSharing final : public platform::Sharing {
public:
    void share(platform::Share share, OnShared onShared) override;
    void copyToClipboard(const std::string& text) override;
};

/// Stands in for a phone's share sheet: it copies the link, or saves the picture.
class ShareSheet final : public engine::Component {
public:
    engine::Ref<engine::Object> linkPanel, picturePanel;
    engine::Ref<engine::Text> message, link;
    engine::Ref<engine::Image> picture;
    engine::StringKey copiedNote, savedNote;

    void present(platform::Share share, platform::Sharing::OnShared onShared);

    void CopyLink();
    void SavePicture();
    void Cancel() { close(platform::ShareResult::NotShared, ""); }

private:
    void close(platform::ShareResult result, const std::string& target);

    platform::Share share_;
    platform::Sharing::OnShared onShared_;
};

} // namespace desktop
