// The hero as a figure on the pages around a run.

#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"
#include "tests/game/hub/LoopTest.h"

namespace {

class FiguresTest : public LoopTest {
protected:
    /// The figures of the hero on show. Each must stand upright, with no bubbles about it.
    static int figuresStandingDry(std::string_view page) {
        int count = 0;
        for (const Ref<HeroController>& each : world().root().getAllBelow<HeroController>()) {
            const Object& figure = each->object();
            if (each->onlyShowMenu == 0 || !figure.isActiveInScene())
                continue;
            ++count;
            const Vec3 spine = figure.find("Head")->position() - figure.find("Hips")->position();
            EXPECT_GT(spine.y, 0.8f * glm::length(spine)) << "lies level on " << page;
            const Ref<Object> bubbles = each->seaWaterParticle;
            EXPECT_FALSE(bubbles && bubbles->isActiveInScene()) << "bubbles on " << page;
        }
        return count;
    }
};

// Under water the hero swims; the pages that show it after such a run are on dry land.
TEST_F(FiguresTest, AfterARunUnderWaterEveryPageShowsTheHeroStandingDry) {
    play("launch Underwater; autoplay 1");
    runHero().ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(driver().runUntil([] { return Modules::mesSaveMeBox->isActive(); }, 5));
    // The box opens with a stand-in in the hero's place, and the hero comes once it has settled.
    const Object& standIn = *MessageSaveMe::Instance->standIn;
    for (const std::string_view moment : {"first frame", "opening"}) {
        EXPECT_TRUE(standIn.isActiveInScene()) << moment;
        EXPECT_EQ(figuresStandingDry(moment), 0);
        play("wait 0.3");
    }
    play("wait 0.7");
    EXPECT_FALSE(standIn.isActiveInScene());
    EXPECT_EQ(figuresStandingDry("the save-me box"), 1);

    Modules::scorePlayer = 4000;
    play("tap GiveUp; wait 1");
    EXPECT_EQ(figuresStandingDry("the high-score page"), 1);
    play("back; until screen ResultScreen; wait 1");
    EXPECT_EQ(figuresStandingDry("the result screen"), 1);
    play("tap homeBtn; until scene Shell; signin; wait 1.5");
    EXPECT_GE(figuresStandingDry("the hub"), 1);
}

} // namespace
