/*
 * Streams the own run as frames, or shows the other's, depending on isWriting. A timer captures
 * into byteImage and raises statusSend; onLateFrame sends that frame and lowers the flag, so a
 * frame goes out once at most.
 */
#include "game/Scripts/MultiPlayer/Rooms/SendViewEnemyNew.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "platform/Rooms.h"

COMPONENT(SendViewEnemyNew, Component) {
    FIELDS(widthImage, heighImage, isWriting, maxPing);
}

namespace {

constexpr float kFramePeriod = 0.1f;
constexpr std::string_view kCopy = "(Clone)";

} // namespace

void SendViewEnemyNew::CallStart() {
    statusSend = false;
    // Stops an earlier timer, so that starting again does not capture at double the rate.
    cancelInvokes();
    if (isWriting)
        invokeRepeating(&SendViewEnemyNew::CaptureFrame, kFramePeriod, kFramePeriod);
}

void SendViewEnemyNew::CaptureFrame() {
    std::string frame = ViewFrames::capture(myRender, {widthImage, heighImage}, maxPing);
    // A frame still waiting to be sent is kept.
    if (frame.empty())
        return;
    byteImage = std::move(frame);
    statusSend = true;
}

void SendViewEnemyNew::onLateFrame() {
    // Before the match starts nothing is sent; each new capture replaces the waiting one, so the
    // newest goes first.
    if (isWriting && statusSend && Modules::startViewOnline) {
        statusSend = false;
        NetworkMagnager::rooms().stream(networkName(), byteImage);
    }
}

void SendViewEnemyNew::receive(const std::string& bytes) {
    if (isWriting || !myImage || !Modules::startViewOnline)
        return;
    byteImage = bytes;
    if (const auto picture = ViewFrames::decode(bytes))
        ViewFrames::show(myImage, *picture, {widthImage, heighImage});
}

// Turns "View(Clone)" into "View", the form that OnStream expects.
std::string SendViewEnemyNew::networkName() const {
    std::string_view name = object().name;
    if (name.ends_with(kCopy))
        name.remove_suffix(kCopy.size());
    return std::string(name);
}
