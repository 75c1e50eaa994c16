#pragma once

#include "game/Scripts/MultiPlayer/Rooms/ViewFrames.h"

/// The older form of the view stream: each frame goes to both players as the call "SendImage".
class SendViewEnemy final : public Component {
public:
    Ref<Camera> myRender;
    Ref<Image> myImage;
    int widthImage = ViewFrames::kWidth, heighImage = ViewFrames::kHeight;
    int maxPing = 500;

    void onCreate() override;
    void SendImage(const std::string& jpeg);

private:
    void CaptureFrame();
};
