#include "platform/desktop/Desktop.h"

#include "engine/scene/World.h"
#include "platform/desktop/BrowserWebViews.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LocalPush.h"
#include "platform/desktop/ads/LocalAds.h"
#include "platform/desktop/gallery/LocalGallery.h"
#include "platform/desktop/notices/LocalAnalytics.h"
#include "platform/desktop/notices/LocalNotifications.h"
#include "platform/desktop/notices/ShareSheet.h"
#include "platform/desktop/rooms/RelayRooms.h"
#include "platform/desktop/signin/LocalSignIn.h"

namespace desktop {

void provideServices(const Setup& setup) {
    platform::provideDesktopDevice();
    provideSignIn(setup.referrer);
    engine::world().provide<platform::Ads>(std::make_shared<LocalAds>());
    engine::world().provide<platform::Analytics>(std::make_shared<LocalAnalytics>());
    engine::world().provide<platform::Attribution>(std::make_shared<LocalAttribution>());
    engine::world().provide<platform::Notifications>(std::make_shared<LocalNotifications>());
    engine::world().provide<platform::Sharing>(std::make_shared<LocalSharing>());
    engine::world().provide<platform::PushMessaging>(std::make_shared<LocalPush>());
    engine::world().provide<platform::Gallery>(std::make_shared<LocalGallery>());
    engine::world().provide<platform::WebViews>(std::make_shared<BrowserWebViews>());
    engine::world().provide<platform::Rooms>(std::make_shared<RelayRooms>());
}

} // namespace desktop
