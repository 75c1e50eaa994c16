/*
 * Plays clips on the hero's animation player and swaps the clip fields when the surroundings
 * change. CallAniNew starts a clip for the run and records its kind in mesAniRunNow, which the
 * checks at the end compare with ranges of TypeAniRun; CallAniMenu plays a clip without recording
 * anything. The land and sea sets are copied over the working fields, so the code that picks a
 * clip needs no knowledge of the environment. A swap changes only the fields: a clip that is
 * already playing goes on until something replaces or stops it.
 */
#include "game/Scripts/MainGame/Hero/HeroClips.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Register.h"
#include "game/Scripts/MainGame/RunQueries.h"

namespace {

/// An environment's set takes the first entries of a list, and leaves the others to the hero.
void replaceFirst(HeroClips::Clips& clips, std::initializer_list<HeroClips::Clip> first) {
    // A short list grows to fit, and a longer one keeps its tail: three clips given two new ones
    // still end with their own third.
    if (clips.size() < first.size())
        clips.resize(first.size());
    std::ranges::copy(first, clips.begin());
}

} // namespace

COMPONENT(HeroClips, HeroLook) {
    FIELDS(aniHero, numSpeedAni, seaWaterParticle);
    FIELDS(aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket,
           aniRunRocketMagnet, aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus,
           anirunWithBlaster, aniswimWithBlaster);
    FIELDS(aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower, aniJumpSkis,
           aniJumpSkisPower, aniJumpSkisMagnet, aniJumpSkisMagnetPower, aniDownNormal,
           aniDownMagnet, aniDownSkis, aniDownSkisMagnet);
    FIELDS(aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftSkis, aniRightSkis,
           aniLeftSkisMagnet, aniRightSkisMagnet, aniLeftRocket, aniRightRocket,
           aniLeftRocketMagnet, aniRightRocketMagnet, aniLeftCable, aniRightCable,
           aniLeftCableMagnet, aniRightCableMagnet, aniLeftSkisWall, aniRightSkisWall,
           aniLeftSkisWallMagnet, aniRightSkisWallMagnet);
    FIELDS(aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket,
           aniFallJumper, aniFallCable, aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch);
    FIELDS(aniMoveUp, aniMoveDown, aniDriver, aniIdleMenu, aniActionMenu, aniOhNoMenu, aniSad,
           aniSideLeft, aniSideRight, aniCallSkis, clip, magnetJump);
    FIELDS(NormalRun, NormalJump, NormalLeft, NormalRight, NormalSlide1, NormalSlide2,
           NormalRun_Sea, NormalJump_Sea, NormalLeft_Sea, NormalRight_Sea, NormalSlide_Sea,
           SeaDieAnimation);
    HANDLERS(Play_IdleAnimation);
}

// The speed divides the length, so it must not be 0. A clip of 2 seconds at speed 4 returns 0.5.
float HeroClips::CallAniMenu(const Clip& aniClip, float speedAni, bool loopAni) {
    if (!aniHero || !aniClip)
        return 0;
    aniHero->play(aniClip, speedAni, loopAni);
    return aniClip->length / speedAni;
}

void HeroClips::Play_IdleAnimation() {
    if (!aniHero)
        Log::error("Animation component (aniHero) is not assigned.");
    else if (!clip)
        Log::error("Animation clip (clip) is not assigned.");
    else
        aniHero->play(clip);
}

void HeroClips::CallAniNew(const Clip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                           float speedAdd, float maxSpeed) {
    // Returning here leaves mesAniRunNow as it was. A clip that serves two kinds, as NormalRun
    // does for running and falling, therefore keeps the kind it was started with.
    if (!aniHero || !aniClip || aniHero->isPlaying(aniClip))
        return;
    mesAniRunNow = typeAni;
    // With numSpeedAni 3, speedMore 1 and speedAdd 2 the speed is 5, and a cap of 4 would bring it
    // down to 4. The cap applies after the addition.
    const float speed = numSpeedAni * speedMore + speedAdd;
    aniHero->play(aniClip, maxSpeed == kNoCap ? speed : std::min(speed, maxSpeed), loopAni);
}

// Asks about whatever clip is on, so a clip played once gives false when it ends. The balloon's
// stages wait for that.
bool HeroClips::isClipPlaying() const {
    return aniHero && aniHero->isPlaying();
}

void HeroClips::ChangeAnimationForForestAndCity() {
    aniRunNormal = aniFallNormal = NormalRun;
    replaceFirst(aniJumpNormal, {NormalJump, NormalJump});
    aniLeftNormal = NormalLeft;
    aniRightNormal = NormalRight;
    replaceFirst(aniDownNormal, {NormalSlide1, NormalSlide2});
    replaceFirst(aniDownMagnet, {NormalSlide1});
    replaceFirst(aniDownSkis, {NormalSlide1, NormalSlide1});
    Run::setShown(seaWaterParticle, false);
}

// Every clip field replaced here is also listed in standOnLand. A field added to one must be added
// to the other, or the sea clip would stay on the figure.
void HeroClips::useSeaClips() {
    aniRunNormal = aniRunMagnet = aniRunSkis = aniFallNormal = NormalRun_Sea;
    replaceFirst(aniJumpNormal, {NormalJump_Sea, NormalJump_Sea});
    aniLeftNormal = NormalLeft_Sea;
    aniRightNormal = NormalRight_Sea;
    replaceFirst(aniDownNormal, {NormalSlide_Sea, NormalSlide_Sea});
    replaceFirst(aniDownSkis, {NormalSlide_Sea, NormalSlide_Sea});
    replaceFirst(aniDownMagnet, {NormalSlide_Sea});
    aniDieFront = aniDieBack = aniDieBackScene = SeaDieAnimation;
    Run::setShown(seaWaterParticle, true);
}

void HeroClips::standOnLand(const HeroClips& dry) {
    for (Clip HeroClips::* each :
         {&HeroClips::aniRunNormal, &HeroClips::aniRunMagnet, &HeroClips::aniRunSkis,
          &HeroClips::aniFallNormal, &HeroClips::aniLeftNormal, &HeroClips::aniRightNormal,
          &HeroClips::aniDieFront, &HeroClips::aniDieBack, &HeroClips::aniDieBackScene})
        this->*each = dry.*each;
    for (Clips HeroClips::* each : {&HeroClips::aniJumpNormal, &HeroClips::aniDownNormal,
                                    &HeroClips::aniDownSkis, &HeroClips::aniDownMagnet})
        this->*each = dry.*each;
    Run::setShown(seaWaterParticle, false);
    // Putting the fields back does not touch the player, so a swimming clip in progress has to be
    // stopped by hand.
    if (aniHero && aniHero->isPlaying(NormalRun_Sea))
        aniHero->stop();
}

// Relies on TypeAniRun listing the run kinds together, from runNormal to runJumper.
bool HeroClips::CheckAniRunBasic() const {
    return mesAniRunNow >= TypeAniRun::runNormal && mesAniRunNow <= TypeAniRun::runJumper;
}

// The kinds from jumpNormal to fallJumper hold the hero back from the run clip, so a kind added
// between them in TypeAniRun would do so too.
bool HeroClips::CheckAniAllowReturnRun() const {
    return mesAniRunNow < TypeAniRun::jumpNormal || mesAniRunNow > TypeAniRun::fallJumper;
}

bool HeroClips::CheckAniAllowJump() const {
    const bool jumping =
        mesAniRunNow >= TypeAniRun::jumpNormal && mesAniRunNow <= TypeAniRun::jumpSkisMagnetPower;
    return !jumping && CheckAniAllowDown();
}

bool HeroClips::CheckAniAllowDown() {
    return !Run::isAloft();
}
