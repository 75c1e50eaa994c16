#pragma once

#include "game/Scripts/MainGame/Hero/HeroLook.h"
#include "game/Scripts/MainGame/Hero/HeroStates.h"

/// The hero's clips and how they are played: the part of HeroController that needs no physics.
/// A slide lasts as long as its clip.
class HeroClips : public HeroLook {
public:
    using Clip = Asset<AnimationClip>;
    using Clips = std::vector<Clip>; ///< One is drawn at random.

    Ref<AnimationPlayer> aniHero;
    float numSpeedAni = 3;

    Clip aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
        aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus, anirunWithBlaster,
        aniswimWithBlaster;
    Clips aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower, aniJumpSkis,
        aniJumpSkisPower, aniJumpSkisMagnet, aniJumpSkisMagnetPower;
    Clips aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    Clip aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftSkis, aniRightSkis,
        aniLeftSkisMagnet, aniRightSkisMagnet, aniLeftRocket, aniRightRocket, aniLeftRocketMagnet,
        aniRightRocketMagnet;
    Clips aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    Clip aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    Clip aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper,
        aniFallCable;
    Clip aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    Clip aniMoveUp, aniMoveDown, aniDriver; ///< Boarding, leaving and riding the balloon.
    Clip aniIdleMenu, aniActionMenu, aniOhNoMenu, aniSad, aniSideLeft, aniSideRight, aniCallSkis,
        clip, magnetJump;

    // The two sets that an environment copies over the clips above

    Clip NormalRun, NormalJump, NormalLeft, NormalRight, NormalSlide1, NormalSlide2;
    Clip NormalRun_Sea, NormalJump_Sea, NormalLeft_Sea, NormalRight_Sea, NormalSlide_Sea,
        SeaDieAnimation;
    Ref<Object> seaWaterParticle;

    TypeAniRun typeAniRun = TypeAniRun::runNormal;   ///< Which way of running the hero is in.
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal; ///< The kind of the clip last started.

    /// For pages and previews. Returns how long the clip takes; 0 when there is none.
    float CallAniMenu(const Clip& aniClip, float speedAni, bool loopAni = true);
    void Play_IdleAnimation();
    void ChangeAnimationForForestAndCity();
    /// Takes back every clip that the sea changes from a hero that never swam, and hides the
    /// bubbles: a figure on a page stands, whichever world the last run was in.
    void standOnLand(const HeroClips& dry);

protected:
    static constexpr float kNoCap = -1;

    /// Does nothing when the clip is missing or playing already.
    void CallAniNew(const Clip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                    float speedAdd = 0, float maxSpeed = kNoCap);
    void playOnce(const Clip& aniClip, TypeAniRun typeAni, float speedMore = 1) {
        CallAniNew(aniClip, typeAni, false, speedMore);
    }
    bool isClipPlaying() const;
    void useSeaClips();

    // The clips that go with typeAniRun

    const Clip& runClip() const;
    void playRunClip();
    void playSideClip(bool toLeft);
    void playJumpClip();
    void playSlideClip();
    void playFallClip();

    /// Changes typeAniRun to its variant with or without that, and tells whether there is one.
    bool setMagnetKind(bool withMagnet);
    bool setBoardKind(bool withBoard);
    /// Takes typeAniRun from the hoverboard and magnet flags.
    void SetAniAfterFall();

    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    /// A jump may start: no jump clip plays, and no jetpack, trampoline or hoverbike is on.
    bool CheckAniAllowJump() const;
    /// A slide may start: no jetpack, trampoline or hoverbike is on.
    static bool CheckAniAllowDown();
};
