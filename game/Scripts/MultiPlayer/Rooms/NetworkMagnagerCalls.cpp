/*
 * Carries out what the other player asks for by name, and manages the paired stream objects. Calls
 * are looked up in a fixed table and passed to the manager. For a stream, spawnStream makes the
 * writing object here and announces its template's name; OnSpawned on the other side makes the
 * copy, takeStream later finds that copy by name and starts it as the reader, and OnStream hands
 * it the arriving frames.
 */
#include "engine/ui/Sprite.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageFindOpponent.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "game/Scripts/MultiPlayer/Rooms/SendViewEnemy.h"
#include "game/Scripts/MultiPlayer/Rooms/SendViewEnemyNew.h"
#include "platform/Rooms.h"

// What the other player can have run here, and the stream objects that it makes over the network.

namespace {

using Handler = void (*)(NetworkMagnager&, const std::string&);

void sendImage(NetworkMagnager& manager, const std::string& jpeg) {
    if (const Ref<SendViewEnemy> stream = manager.object().getBelow<SendViewEnemy>())
        stream->SendImage(jpeg);
}

// The keys must match the names passed to rooms().call, letter for letter. A method that is
// missing here cannot be reached from the other side.
const std::map<std::string, Handler, std::less<>> kRemoteCalls = {
    {"AskJoinRoom", [](NetworkMagnager& m, const std::string& name) { m.AskJoinRoom(name); }},
    {"SendJoinRoom", [](NetworkMagnager& m, const std::string& names) { m.SendJoinRoom(names); }},
    {"SendKickPlayer", [](NetworkMagnager& m, const std::string& name) { m.SendKickPlayer(name); }},
    {"SendSyncAvatar", [](NetworkMagnager& m, const std::string& jpeg) { m.SendSyncAvatar(jpeg); }},
    {"SendNullAvatar", [](NetworkMagnager& m, const std::string&) { m.SendNullAvatar(); }},
    {"SendSyncServer", [](NetworkMagnager& m, const std::string&) { m.SendSyncServer(); }},
    {"SendSyncClient", [](NetworkMagnager& m, const std::string&) { m.SendSyncClient(); }},
    {"SendStartGame", [](NetworkMagnager& m, const std::string&) { m.SendStartGame(); }},
    {"SendImage", sendImage}};

// The suffix by which copies are looked up under the manager; SendViewEnemyNew::networkName strips
// the same one.
constexpr std::string_view kCopy = "(Clone)";

} // namespace

void NetworkMagnager::receiveCall(const std::string& method, const std::string& bytes) {
    if (const auto handler = kRemoteCalls.find(method); handler != kRemoteCalls.end())
        handler->second(*this, bytes);
    else
        Log::warning("The other player asked for a call that does not exist");
}

void NetworkMagnager::SyncAvatar() {
    if (Modules::fbMyAvatar)
        rooms().call("SendSyncAvatar", platform::RoomTarget::Others,
                     Modules::fbMyAvatar->picture().toJpeg());
    else
        rooms().call("SendNullAvatar", platform::RoomTarget::Others, "");
}

void NetworkMagnager::SendSyncAvatar(const std::string& jpeg) {
    // A picture that cannot be decoded leaves the earlier avatar in place. The finder is refreshed
    // in both cases.
    if (const auto picture = ViewFrames::decode(jpeg)) {
        receiveImage = Sprite::fromPicture(*picture);
        Modules::fbEnemyAvatar = receiveImage;
    }
    SendNullAvatar();
}

void NetworkMagnager::SendNullAvatar() {
    messageFindBox->get<MessageFindOpponent>()->RefreshEnemyAvatar();
}

Ref<Object> NetworkMagnager::spawnStream(Ref<Object> original, bool isWriting) {
    Object& stream = instantiate(original, object());
    // Sends the template's name without the suffix, since OnSpawned compares it with the names of
    // the templates.
    rooms().spawn(original->name);
    startStream(stream, isWriting);
    return stream;
}

// Makes the reading copy for a stream that the other player spawned. A name that fits neither
// template is ignored, and so is one that the own writer already uses, as the two could not be
// told apart by name.
void NetworkMagnager::OnSpawned(const std::string& name) {
    const std::string copy = name + std::string(kCopy);
    for (const Ref<Object>& original : {tranSyncServer, tranSyncClient})
        if (original->name == name && !(syncWrite && syncWrite->name == copy)) {
            // An earlier copy goes first, because takeStream looks copies up by name alone.
            if (const Ref<Object> earlier = object().find(copy))
                earlier->destroy();
            // isWriting is true by default, so it is cleared at once; the copy exists before
            // takeStream starts it.
            instantiate(original, object()).get<SendViewEnemyNew>()->isWriting = false;
        }
}

Ref<Object> NetworkMagnager::takeStream(Ref<Object> original) {
    const Ref<Object> stream = object().find(original->name + std::string(kCopy));
    if (stream && stream != syncWrite)
        startStream(stream, false);
    // The own writer is never returned as the reader. With no copy found, the result is an empty
    // reference and OnStream drops the frames.
    return stream != syncWrite ? stream : Ref<Object>();
}

void NetworkMagnager::startStream(Ref<Object> stream, bool isWriting) {
    SendViewEnemyNew& view = *stream->get<SendViewEnemyNew>();
    view.myImage = imageShowLive;
    view.myRender = cameraRender;
    view.isWriting = isWriting;
    // Last, because CallStart reads isWriting to decide whether to capture.
    view.CallStart();
}

void NetworkMagnager::OnStream(const std::string& name, const std::string& bytes) {
    // The name arrives without the suffix, so it is added before comparing.
    if (syncRead && syncRead->name == name + std::string(kCopy))
        syncRead->get<SendViewEnemyNew>()->receive(bytes);
}
