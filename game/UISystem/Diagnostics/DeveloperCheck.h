#pragma once

#include "game/UISystem/SingletonBehaviour.h"

namespace Trevanto {

/// Keys for trying the bonus road: B turns it on and S turns it off. It is in no shipped scene.
class DeveloperCheck : public SingletonBehaviour<DeveloperCheck> {
public:
    Event<> ChangeLanguage; ///< What B does.

    void onFrame() override;
};

} // namespace Trevanto
