#include "engine/content/Register.h"
#include "game/UISystem/SingletonBehaviour.h"

namespace {

/// Holds the place of iOS's notification service across scenes; that service needs no calls.
class IOSNotification final : public Component {
public:
    static inline Ref<IOSNotification> Instance;

    void onCreate() override { claimInstance(Instance, *this); }
};

} // namespace

COMPONENT(IOSNotification, Component) {}
