/*
 * Holds the shared assets that content assigns to the scene until onCreate() passes them on.
 * Afterwards the component can be reached through its static instance to change the volume of the
 * effect players.
 */
#pragma once

#include "game/Scripts/Generals/Missions.h"

/// Publishes the scene's icons, fonts, clips and effect players into Modules and AllLanguages.
class ListResourcesGame final : public Component {
public:
    // Empty until onCreate() has run; a component created later takes the place of the earlier
    // one.
    static inline Ref<ListResourcesGame> instance;

    std::vector<Asset<Sprite>> listIconLang, listIconItem, listIconBonus;
    std::vector<Asset<Font>> listFontLangA, listFontLangB;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    Asset<Sprite> iconHeadStart, iconScoreBooster, iconAvatarNull;

    // Registered as required, unlike the other fields.
    std::vector<Ref<AudioSource>> audioSource;
    // A clip is published only if its name is also in RUN_CLIPS.
    Asset<Sound> audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox,
        audioSwipeMove, audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie,
        audioSurprise, audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass,
        audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart,
        audioPoNear, audioPoFar;

    void onCreate() override;

    void setEffectsVolume(float volume);
};
