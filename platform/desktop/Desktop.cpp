#include "platform/desktop/Desktop.h"

#include "engine/scene/World.h"
#include "platform/desktop/LocalPush.h"
#include "platform/desktop/signin/LocalSignIn.h"

namespace desktop {

void provideServices(const Setup& setup) {
    provideSignIn(setup.referrer);
    engine::world().provide<platform::PushMessaging>(std::make_shared<LocalPush>());
}

} // namespace desktop
