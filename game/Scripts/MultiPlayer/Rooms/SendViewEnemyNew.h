#pragma once

#include "game/Scripts/MultiPlayer/Rooms/ViewFrames.h"

/// A stream object of the view match. The sending side takes a frame of its run every 0.1 s and
/// streams the newest at each step; the receiving side shows what arrives.
class SendViewEnemyNew final : public Component {
public:
    Ref<Camera> myRender;
    Ref<Image> myImage;
    int widthImage = ViewFrames::kWidth, heighImage = ViewFrames::kHeight;
    bool isWriting = true;
    int maxPing = 500; ///< Milliseconds of round trip above which no frame is taken.
    std::string byteImage;
    bool statusSend = false;

    void CallStart();
    void onLateFrame() override;
    /// A value of the stream, on the receiving side.
    void receive(const std::string& bytes);

    /// The name this object has on both sides, which its template gave it.
    std::string networkName() const;

private:
    void CaptureFrame();
};
