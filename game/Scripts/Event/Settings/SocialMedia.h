#pragma once

#include "game/Prelude.h"

namespace Trevanto::Social {

ENUM(SocialMediaType, Facebook, Twitter, Instagram, TikTok)

/// Makes the button on its object tell the server of a follow, and then open the network's page.
class SocialMedia final : public Component {
public:
    SocialMediaType socialMediaType = SocialMediaType::Facebook;
    std::string socialMediaLink;

    void onStart() override;

private:
    void OpenSocialMediaPlateform();
    void OnFollowSocialMediaSuccess(const std::string& reply);
};

} // namespace Trevanto::Social
