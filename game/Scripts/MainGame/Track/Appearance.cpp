/*
 * Settles whether an object of the track appears in a pass. hasRoomToAppear() looks at the state
 * of the run and the place, winsDraw() at the chance, and startPass() hands over to the object's
 * own CallStart().
 */
#include "game/Scripts/MainGame/Track/Appearance.h"

#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"

bool startPass(Object& object) {
    const auto barrier = object.get<BarrierController>();
    const auto item = object.get<ItemInformation>();
    // If an object has both components, only the barrier is started.
    if (barrier)
        barrier->CallStart();
    else if (item)
        item->CallStart();
    return barrier || item;
}

bool winsDraw(Object& object, int percentShow, Ref<Object> substitute) {
    if (Random::chance(percentShow) || Modules::isMultiPlayer)
        return true;
    object.setActive(false);
    Run::setShown(substitute, true);
    // A substitute that is an obstacle or a pickup is started by this very call. Otherwise it is
    // taken for a group, and each child is switched on before it is started.
    if (substitute && !startPass(*substitute)) {
        for (Object& member : substitute->children()) {
            member.setActive(true);
            startPass(member);
        }
    }
    return false;
}

bool hasRoomToAppear(float nearZ) {
    using enum StatusGame;
    const StatusGame status = Modules::statusGame;
    if (Run::isInTutorial() || status == pause || status == over || status == stop)
        return false;
    // The bonus effect counts as a run only while useBonus is set. In the states left over, the
    // object must begin beyond rangeTakeOff.
    return status == play || (status == bonusEffect && Modules::useBonus) ||
           nearZ > Modules::rangeTakeOff;
}
