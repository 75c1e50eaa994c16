/*
 * Takes a frame of the camera every 0.1 s and sends it to both players as a remote call, which
 * comes back in through SendImage and is shown there.
 */
#include "game/Scripts/MultiPlayer/Rooms/SendViewEnemy.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "platform/Rooms.h"

COMPONENT(SendViewEnemy, Component) {
    FIELDS(myRender, myImage, widthImage, heighImage, maxPing);
}

void SendViewEnemy::onCreate() {
    constexpr float kFramePeriod = 0.1f;
    invokeRepeating(&SendViewEnemy::CaptureFrame, kFramePeriod, kFramePeriod);
}

void SendViewEnemy::CaptureFrame() {
    const std::string frame = ViewFrames::capture(myRender, {widthImage, heighImage}, maxPing);
    // An empty result means there is no frame to send this time.
    if (!frame.empty())
        NetworkMagnager::rooms().call("SendImage", platform::RoomTarget::All, frame);
}

void SendViewEnemy::SendImage(const std::string& jpeg) {
    // A frame that cannot be decoded leaves the last picture on show.
    if (const auto picture = ViewFrames::decode(jpeg))
        ViewFrames::show(myImage, *picture);
}
