/*
 * Starts a run on the fixture chunks and takes it to the moment that a test wants to check.
 * begin() must come before approach(), as it sets the bundle that approach() loads from. Chunks
 * are swapped into the live track, and secondsUntil() then runs the game until they are where the
 * test wants them.
 */
#include "tests/game/run/RunFixture.h"

#include "app/DirectRun.h"
#include "engine/content/Library.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"
#include "tools/driver/autoplay/Autopilot.h"

void RunFixture::begin(Environment environment) {
    driver();
    const engine::Path fixtures = engine::installedDataFolder() / "fixtures.pack";
    bundle_ = &world().provide(std::make_shared<DirectRun>(environment, fixtures)).bundle();
    play("until status start");
    Modules::gameGuide = "NO";
    play("until status play; wait 0.1");
}

Object& RunFixture::approach(std::string_view id, float seconds) {
    return bringUp(bundle_->loadTemplate(fmt::format("Track.{}", id)), seconds);
}

Object& RunFixture::approachChunk(std::string_view code, float seconds) {
    return bringUp(service<DirectRun>().bundle().loadTemplate(code), seconds);
}

Object& RunFixture::bringUp(Object& chunkTemplate, float seconds) {
    // Onto a fresh chunk first, so that the next is still well ahead.
    secondsUntil([] { return track().shownChunk(1).z() > 150; });
    Object& chunk = instantiate(chunkTemplate, Modules::poolTerrains);
    Ref<Object>& replaced = track().listShowTerrain[1];
    chunk.setPosition(replaced->position());
    // replaced is the list's own slot, so this puts the new chunk on the track and hides the old
    // one. From here on shownChunk(1) is the new chunk.
    std::exchange(replaced, chunk)->setActive(false);
    track().shownChunk(1).GetStart();
    track().shownChunk(1).Restart(false);
    // If the speed is 60, 0.3 seconds stops at z 18 or just under, and -0.2 at -12, behind the
    // hero.
    secondsUntil([&] { return chunk.position().z <= track().speed() * seconds; });
    return chunk;
}

float RunFixture::secondsUntil(const std::function<bool()>& condition) {
    const double start = Time::realNow();
    if (!driver().runUntil(condition, 60))
        throw engine::Error("it never happened: {}", state().dump());
    return float(Time::realNow() - start);
}

void RunFixture::revive() {
    if (!Run::isOver())
        return;
    if (Modules::mesSaveMeBox->isActive())
        MessageSaveMe::Instance->close();
    Modules::RestatGameAfterAD();
}

bool RunFixture::survives(double seconds) {
    Autopilot pilot;
    // runUntil() gives false when the time runs out first, which here means that the hero lasted.
    return !driver().runUntil(
        [&] {
            // Cleared at every look, so that a board gained on the way cannot take a crash either.
            Modules::totalShields = 0;
            pilot.steer();
            return Run::isOver();
        },
        seconds);
}
