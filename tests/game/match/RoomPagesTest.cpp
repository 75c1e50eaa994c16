/*
 * Tests the room mode with the real game as master of a room and a scripted peer, Eve, who sends
 * it remote calls and picture frames. The RoomPages constructor opens the room, lets Eve in and
 * exchanges names; startMatch() then goes through the handshake that gives each side a stream
 * object. The checks compare what Eve has heard with the state that the game keeps in Modules. The
 * NetworkBox tests do without a peer, and the last two tests call plain functions with no game
 * running.
 */
#include "engine/core/Cipher.h"
#include "engine/render/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageNetwork.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "game/Scripts/MultiPlayer/Rooms/RunEffectViewEnemy.h"
#include "server/Server.h"
#include "tests/game/GameTest.h"
#include "tests/support/RoomPeer.h"

namespace {

/// The real game, as the master of the room "Den", with Eve as the other player.
struct RoomPages : GameTest {
    RoomPages() {
        play("signin; tap tapToPlayBtn; until scene MainGame 60; tap Rooms; wait 3.5;"
             "tap inputNameRoom; erase 24; type Den; tap CreateRoom; wait 0.5");
        // Made only now, because Eve needs the address of a running server and a room to join.
        eve.emplace(driver().server().address());
        EXPECT_TRUE(eve->join("Den"));
        eve->call("AskJoinRoom", "master", "Eve");
        // The comma runs the game for 0.1 seconds and then yields whether the name is shown.
        waitFor("Eve's name", [&] { return play("wait 0.1"), shows("Eve"); });
        // The master answers with both names, its own first. Reading the answer here leaves
        // SendSyncServer as the next call for startMatch() to find.
        EXPECT_EQ(eve->heardCall().second, Modules::namePlayOnline + ";Eve");
    }

    /// Sends Eve's call, and gives the game time to hear it.
    void callFromEve(const std::string& method, const std::string& bytes = "") {
        eve->call(method, "master", bytes);
        // Follows each call from Eve. It does not clear a picture already received, which the
        // avatar test relies on.
        eve->call("SendNullAvatar", "master");
        play("wait 0.5");
    }

    /// The master's start, with Eve's stream object made in answer.
    void startMatch() {
        play("tap butStart; wait 0.2");
        EXPECT_EQ(eve->take("spawned")["name"].asText(), "PreSyncServer");
        EXPECT_EQ(eve->heardCall().first, "SendSyncServer");
        // The object must exist before SendSyncClient reports it, since that call is what lets the
        // master start.
        eve->ask("spawn", engine::Json::object({{"name", "PreSyncClient"}}));
        eve->call("SendSyncClient", "master");
        waitFor("the start", [&] { return play("wait 0.1"), Modules::startViewOnline; });
        EXPECT_EQ(eve->heardCall().first, "SendStartGame");
    }

    std::optional<RoomPeer> eve;
};

TEST_F(RoomPages, ThePeerReachesOnlyTheRemoteCallsAndABadPictureKeepsTheLastOne) {
    // These are no remote calls, so none of them may start the game, empty the room or remove a
    // player, whoever asks.
    for (const char* method : {"StartGame", "ResetRoom", "KickPlayer", "Quit"})
        callFromEve(method);
    EXPECT_FALSE(NetworkMagnager::find()->syncWrite);
    EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{Modules::namePlayOnline, "Eve"}));
    EXPECT_TRUE(shows("Den (2/2)"));

    // Opens with the two bytes that start a JPEG file, so a look at the beginning is not enough to
    // refuse it.
    callFromEve("SendSyncAvatar", "\xff\xd8 not a picture");
    EXPECT_FALSE(Modules::fbEnemyAvatar);
    callFromEve("SendSyncAvatar",
                engine::Picture({16, 16}, engine::Rgba(200, 40, 40, 255)).toJpeg());
    const Asset<Sprite> shown = Modules::fbEnemyAvatar;
    EXPECT_TRUE(shown);
    callFromEve("SendSyncAvatar", "");
    // Compares with the very sprite kept above: an empty picture must not replace the last good
    // one.
    EXPECT_EQ(Modules::fbEnemyAvatar, shown);
    EXPECT_EQ(state()["errors"].asInt(), 0);
}

TEST_F(RoomPages, AStartPressedTwiceMakesOneStreamObject) {
    play("tap butStart; tap butStart; wait 0.2");
    EXPECT_EQ(eve->take("spawned")["name"].asText(), "PreSyncServer");
    EXPECT_EQ(eve->heardCall().first, "SendSyncServer");
    play("wait 0.5");
    // Fetches whatever has arrived in the meantime. The first object was taken above, so anything
    // heard now would be a second one.
    eve->client.poll();
    EXPECT_FALSE(eve->hasHeard("spawned"));
}

TEST_F(RoomPages, TheOtherLeavingBeforeTheStartClosesTheRoom) {
    eve->client.close();
    waitFor("the room to close", [&] { return play("wait 0.1"), !shows("Den (2/2)"); });
    EXPECT_TRUE(Modules::listNamePlayer.empty());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(RoomPages, TheMatchStartsWithAStreamEachWayAndALostConnectionEndsItWithNoVerdict) {
    startMatch();
    const auto frame = [&](const std::string& bytes) {
        eve->ask("stream", engine::Json::object(
                               {{"name", "PreSyncClient"}, {"data", engine::toBase64(bytes)}}));
    };
    // Receiving a frame is not enough: the opponent counts as seen only once a picture could be
    // decoded.
    frame("no picture");
    EXPECT_FALSE(play("wait 0.3; state")["seesOpponent"].asBool());
    frame(engine::Picture({60, 80}, engine::Rgba(40, 200, 40, 255)).toJpeg());
    waitFor("a picture", [&] { return play("wait 0.1; state")["seesOpponent"].asBool(); });

    play("online off; wait 0.5");
    EXPECT_FALSE(Modules::startViewOnline);
    // In this order failed, won, lost: a broken connection is counted as a failure and never as a
    // result.
    EXPECT_EQ(std::tuple(Modules::failNow, Modules::winNow, Modules::loseNow), std::tuple(1, 0, 0));
    EXPECT_FALSE(play("state")["seesOpponent"].asBool());
}

using NetworkBox = GameTest;

TEST_F(NetworkBox, AHintLeftRedByAClosedBoxTurnsBackAndStaysSoAtTheNextOpening) {
    play("signin; tap tapToPlayBtn; until scene MainGame 60; tap Rooms; wait 3.5");
    const MessageNetwork& box = *NetworkMagnager::find()->messageNetworkBox->get<MessageNetwork>();
    const Text& hint = *box.inputNamePlay->hint->getBelow<Text>();
    const Color first = hint.color;
    play("tap inputNamePlay; erase 24; tap CreateRoom");
    // Creating a room with the name left empty is what colours the hint.
    EXPECT_NE(hint.color, first);
    play("tap Close; wait 1.5; tap Rooms; wait 3.5");
    EXPECT_EQ(hint.color, first);
    // The box must remember the colour from before the warning. If it took over the red one on
    // opening, it would restore red from then on.
    EXPECT_EQ(box.originColorPlay, first);
}

TEST_F(RoomPages, AFallOffTheTrackLeavesTheRoomAndEndsTheViewWithNoVerdict) {
    startMatch();
    play("until status play 30");
    // Puts the hero far below the track instead of waiting for a real fall.
    Modules::mainCharacter->setPosition({0, -40, 0});
    waitFor("Eve to be left alone", [&] {
        play("wait 0.1");
        eve->client.poll();
        return eve->hasHeard("playerLeft");
    });
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(std::tuple(Modules::winNow, Modules::loseNow), std::tuple(0, 0));
    EXPECT_FALSE(Modules::panelViewEnemy->isActive());
    // The run itself is not over: the player is offered a revive, now without an opponent.
    EXPECT_TRUE(Modules::mesSaveMeBox->isActive());
}

TEST_F(NetworkBox, ARandomJoinLostWithTheConnectionLeavesANamedRoomToItsBox) {
    // The finder asks to join at its second look, a second in, and hears no answer.
    play("signin; tap tapToPlayBtn; until scene MainGame 60; tap Online; wait 0.5; hold on;"
         "wait 1");
    // Drops the connection while the finder's join is still unanswered. That old request must not
    // act on the room created next.
    NetworkMagnager::find()->DisconectNetwork();
    play("hold off; tap Rooms; wait 3.5; tap inputNameRoom; erase 24; type Den; tap CreateRoom;"
         "wait 0.5");
    EXPECT_TRUE(shows("Den (1/2)"));
}

TEST(RoomMilestones, PayTheirBonusOnceAndAddWhatWasSkipped) {
    // The wins so far, the number of milestones already paid, the bonus now due, and the number
    // paid afterwards.
    struct Case {
        int win, paid, bonus, after;
    };
    // The milestones lie at 3, 10 and 30 wins and pay 1000, 5000 and 10000. With 10 wins and none
    // paid, 1000 and 5000 are due together, hence 6000.
    const Case cases[] = {{2, 0, 0, 0},      {3, 0, 1000, 1}, {9, 1, 0, 1},      {10, 0, 6000, 2},
                          {10, 1, 5000, 2},  {29, 2, 0, 2},   {30, 0, 16000, 3}, {30, 1, 15000, 3},
                          {30, 2, 10000, 3}, {99, 3, 0, 3}};
    for (const auto& [win, paid, bonus, after] : cases) {
        const auto milestone = RunEffectViewEnemy::milestoneFor(win, paid);
        EXPECT_EQ(milestone ? milestone->bonus : 0, bonus) << win << " wins, " << paid << " paid";
        // Without a milestone due, the number paid stays as it was.
        EXPECT_EQ(milestone ? milestone->bonusWin : paid, after) << win << " wins";
    }
    // When several are paid at once, the highest one gives the name.
    EXPECT_EQ(RunEffectViewEnemy::milestoneFor(30, 0)->wins, "30");
}

TEST(RoomNames, SplitAtAnyOfTheCharactersAndJoinWithTheSeparator) {
    using Names = std::vector<std::string>;
    // The second argument is a set of characters, each of which splits by itself; it is not one
    // separator of two characters.
    EXPECT_EQ(NetworkMagnager::ExportDataArray("Ada;Bob,Cy", ";,"), (Names{"Ada", "Bob", "Cy"}));
    // A separator at the end yields an empty last name, which is kept.
    EXPECT_EQ(NetworkMagnager::ExportDataArray("Ada;", ";"), (Names{"Ada", ""}));
    EXPECT_EQ(NetworkMagnager::ImportDataArray({"Ada", "Bob"}, ";"), "Ada;Bob");
}

} // namespace
