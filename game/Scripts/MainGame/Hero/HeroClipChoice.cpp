// Which clip goes with each way of running.

#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/MainGame/Hero/HeroClips.h"

using enum TypeAniRun;

namespace {

// These multiply numSpeedAni. At its default of 3, a side clip plays at 2.25, a jump at 1.5 and a
// jump on the board at 5.25.
constexpr float kSideSpeed = 0.75f;
constexpr float kJumpSpeed = 0.5f;
constexpr float kBoardJumpSpeed = 1.75f;

using KindPair = std::pair<TypeAniRun, TypeAniRun>; ///< Without and with something.
// runJumper is in no pair, so neither switch changes it.
constexpr KindPair kMagnetKinds[]{{runNormal, runMagnet},
                                  {runSkis, runSkisMagnet},
                                  {runRocket, runRocketMagnet},
                                  {runCable, runCableMagnet}};
constexpr KindPair kBoardKinds[]{{runNormal, runSkis}, {runMagnet, runSkisMagnet}};

// Looks for the kind on the side being left and takes its partner. With isWith true, runSkis
// becomes runSkisMagnet; a kind that is already there is not found, stays as it is and gives
// false.
bool switchKind(TypeAniRun& kind, std::span<const KindPair> pairs, bool isWith) {
    const auto pair = std::ranges::find(pairs, kind, isWith ? &KindPair::first : &KindPair::second);
    if (pair != pairs.end())
        kind = isWith ? pair->second : pair->first;
    return pair != pairs.end();
}

/// Each group of kinds is in the order of the run kinds, so a kind is found by counting.
int rowOf(TypeAniRun runKind) {
    return int(runKind) - int(runNormal);
}

TypeAniRun kindAfter(TypeAniRun first, int rows) {
    return TypeAniRun(int(first) + rows);
}

// Holds for the first four running kinds. The jump, slide and fall tables have rows for these
// only, so this check must come before any lookup in them.
bool isOnTheGround(TypeAniRun runKind) {
    return runKind <= runSkisMagnet;
}

// An empty list gives no clip, which CallAniNew then ignores.
HeroClips::Clip anyOf(const HeroClips::Clips& clips) {
    return clips.empty() ? nullptr : Random::pick(clips);
}

} // namespace

const HeroClips::Clip& HeroClips::runClip() const {
    // The order must match the run kinds in TypeAniRun, since rowOf is the index: runSkis is 2 and
    // runJumper is 8.
    const Clip* const clips[]{&aniRunNormal,     &aniRunMagnet,      &aniRunSkis,
                              &aniRunSkisMagnet, &aniRunRocket,      &aniRunRocketMagnet,
                              &aniRunCable,      &aniRunCableMagnet, &aniRunJumper};
    return *clips[rowOf(typeAniRun)];
}

void HeroClips::playRunClip() {
    // The run clip speeds up with moreSpeedAni, but not beyond maxSpeedAni.
    CallAniNew(runClip(), typeAniRun, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroClips::playSideClip(bool toLeft) {
    const auto side = [&](const auto& left, const auto& right) { return toLeft ? left : right; };
    const Clip chosen = [&]() -> Clip {
        switch (typeAniRun) {
        case runNormal:
            return side(aniLeftNormal, aniRightNormal);
        case runMagnet:
            return side(aniLeftMagnet, aniRightMagnet);
        case runSkis:
            return side(aniLeftSkis, aniRightSkis);
        case runSkisMagnet:
            return side(aniLeftSkisMagnet, aniRightSkisMagnet);
        case runRocket:
            return side(aniLeftRocket, aniRightRocket);
        case runRocketMagnet:
            return side(aniLeftRocketMagnet, aniRightRocketMagnet);
        case runCable:
            return anyOf(side(aniLeftCable, aniRightCable));
        case runCableMagnet:
            return anyOf(side(aniLeftCableMagnet, aniRightCableMagnet));
        // runJumper ends here: it has no side clip, so the clip in progress goes on.
        default:
            return nullptr;
        }
    }();
    // The recorded kind is found by the same count, so runSkis gives the kind two after
    // moveNormalLeft or moveNormalRight.
    playOnce(chosen, kindAfter(side(moveNormalLeft, moveNormalRight), rowOf(typeAniRun)),
             kSideSpeed);
}

void HeroClips::playJumpClip() {
    if (!isOnTheGround(typeAniRun))
        return;
    const Clips* const lists[]{&aniJumpNormal,      &aniJumpPower,          &aniJumpMagnet,
                               &aniJumpMagnetPower, &aniJumpSkis,           &aniJumpSkisPower,
                               &aniJumpSkisMagnet,  &aniJumpSkisMagnetPower};
    // Each run kind has two rows, without and with usePower. runSkis with power gives 2 * 2 + 1 =
    // 5, which is aniJumpSkisPower, and the jump kinds must follow the same order.
    const int row = rowOf(typeAniRun) * 2 + Modules::usePower;
    // The jump clip loops, so it lasts until another clip replaces it, however long the hero is in
    // the air.
    CallAniNew(anyOf(*lists[row]), kindAfter(jumpNormal, row), true,
               typeAniRun >= runSkis ? kBoardJumpSpeed : kJumpSpeed);
}

void HeroClips::playSlideClip() {
    const Clips* const lists[]{&aniDownNormal, &aniDownMagnet, &aniDownSkis, &aniDownSkisMagnet};
    if (isOnTheGround(typeAniRun))
        playOnce(anyOf(*lists[rowOf(typeAniRun)]), kindAfter(downNormal, rowOf(typeAniRun)));
}

void HeroClips::playFallClip() {
    const Clip* const clips[]{&aniFallNormal, &aniFallMagnet, &aniFallSkis, &aniFallSkisMagnet};
    if (isOnTheGround(typeAniRun))
        playOnce(*clips[rowOf(typeAniRun)], kindAfter(fallNormal, rowOf(typeAniRun)));
}

bool HeroClips::setMagnetKind(bool withMagnet) {
    return switchKind(typeAniRun, kMagnetKinds, withMagnet);
}

bool HeroClips::setBoardKind(bool withBoard) {
    return switchKind(typeAniRun, kBoardKinds, withBoard);
}

// The board comes first because the magnet switch builds on its result: with both flags set,
// runNormal is passed over for runSkis, which then becomes runSkisMagnet.
void HeroClips::SetAniAfterFall() {
    typeAniRun = Modules::useShield ? runSkis : runNormal;
    setMagnetKind(Modules::useMagnet);
}
