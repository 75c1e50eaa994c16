#include "game/Scripts/Event/Settings/SocialMedia.h"

#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "platform/Browser.h"

namespace Trevanto::Social {
namespace {

const char* followKey(SocialMediaType type) {
    switch (type) {
    case SocialMediaType::Facebook:
        return "follow_on_fb";
    case SocialMediaType::Twitter:
        return "follow_on_twitter";
    case SocialMediaType::Instagram:
        return "follow_on_insta";
    default:
        Log::info("<size=16><color=red>Invalid social media type</color></size>");
        return "follow_on_Nothing";
    }
}

} // namespace

COMPONENT(SocialMedia, Component) {
    FIELDS(socialMediaType, socialMediaLink);
}

void SocialMedia::onStart() {
    object().get<Button>()->onClick.listen(this, &SocialMedia::OpenSocialMediaPlateform);
}

void SocialMedia::OpenSocialMediaPlateform() {
    Log::info("<size=16><color=green>Trying to follow social media</color></size>");
    api().FollowSocialMedia(
        engine::Json::object({{followKey(socialMediaType), 1}}).dump(),
        {this, &SocialMedia::OnFollowSocialMediaSuccess},
        {this, [](const std::string& reply) {
             Log::info("<size=16><color=red>Failed to follow social media</color></size>");
             showFailure(reply); // Else the tap would seem to do nothing.
         }});
}

void SocialMedia::OnFollowSocialMediaSuccess(const std::string&) {
    Log::info("<size=16><color=green>Successfully followed social media</color></size>");
    platform::openUrl(socialMediaLink);
}

} // namespace Trevanto::Social
