/*
 * Dresses heroes 1 to 8 in each item of each clothing list and demands as many distinct looks as
 * the list has items, then poses the limb-moving clips on a matching figure, where a missing joint
 * throws. Looks are compared as strings built from the meshes that are live after an item is put
 * on.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Mesh.h"
#include "game/Scripts/MainGame/Hero/HeroLook.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

struct HeroLooks : testing::Test {
    TestWorld test;
    // Needs the world above it to exist first, because the library is one of its services.
    engine::Library& library = service<engine::Library>();

    Object& spawnHero(int code) {
        return instantiate(library.loadTemplate(fmt::format("Hero.{}.win", code)));
    }
};

// Builds the string from model address and red and green tint of the live meshes. Swapping a
// model, changing one of those tints or toggling a mesh therefore makes a new look.
std::string describeLook(Object& hero) {
    std::string look;
    for (const Ref<Mesh>& mesh : hero.getAllBelow<Mesh>())
        if (mesh->isLive())
            look +=
                fmt::format("{} {} {};", fmt::ptr(mesh->model.get()), mesh->tint.r, mesh->tint.g);
    return look;
}

TEST_F(HeroLooks, EveryItemOfEveryHeroLooksDifferent) {
    using Put = void (HeroLook::*)(int);
    // The counts must match the lists of the heroes. An exclusive hero has 0 in three of them; the
    // inner loop then does nothing and the empty set matches.
    const struct {
        Put put;
        int standardCount, exclusiveCount;
    } racks[] = {{&HeroLook::ActiveUpperClothes, 7, 5},
                 {&HeroLook::ActiveLowerClothes, 6, 0},
                 {&HeroLook::ActiveShoes, 9, 0},
                 {&HeroLook::ActiveHats, 8, 7},
                 {&HeroLook::ActiveEyeware, 6, 0}};
    for (int code = 1; code <= 8; ++code) {
        HeroLook& hero = *spawnHero(code).get<HeroLook>();
        for (const auto& rack : racks) {
            const int count = hero.isExclusive ? rack.exclusiveCount : rack.standardCount;
            // Starts empty for each list, while the other lists keep what they last put on, so a
            // difference comes from this list alone. If two of 7 upper clothes looked the same,
            // the set would hold 6 and the check would fail.
            std::set<std::string> looks;
            for (int item = 0; item < count; ++item) {
                (hero.*rack.put)(item);
                looks.insert(describeLook(hero.object()));
            }
            EXPECT_EQ(looks.size(), count) << "hero " << code << ", list " << &rack - racks;
        }
    }
}

// The packer checks only the clips that a player lists, and a hero's are handed over by code.
TEST_F(HeroLooks, EveryFigureClipFindsItsJoints) {
    AnimationPlayer& hero = *spawnHero(1).get<AnimationPlayer>();
    AnimationPlayer& chaser = *test.spawn("<chaser-figure/>").get<AnimationPlayer>();
    for (const std::string& name : library.namesOf("clip")) {
        const Asset<AnimationClip> clip = library.load<AnimationClip>(name);
        // A track for ArmR marks a clip as one for a figure. Clips without it are skipped, as they
        // need not fit these joints.
        const bool movesLimbs =
            std::ranges::count(clip->tracks, "ArmR", &engine::Track::objectName) > 0;
        if (movesLimbs)
            EXPECT_NO_THROW((name.starts_with("chaser") ? chaser : hero).pose(clip, 0.5f)) << name;
    }
}

} // namespace
