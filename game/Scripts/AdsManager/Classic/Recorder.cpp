/*
 * Guards the device's video recorder, so that nothing reaches it until onReady has reported true.
 * Most operations go through actIf, which calls the device if the condition holds and returns that
 * condition. isAvailableVideo follows along: a start sets it and an upload clears it.
 */
#include "game/Scripts/AdsManager/Classic/Recorder.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Localization/AllLanguages.h"
#include "game/Scripts/MainGame/Widgets/ButtonStatus.h"
#include "platform/VideoRecorder.h"

using platform::VideoRecorder;
using State = VideoRecorder::State;

namespace {

VideoRecorder& device() {
    return service<VideoRecorder>();
}

bool actIf(bool isPossible, void (VideoRecorder::*action)()) {
    if (isPossible)
        (device().*action)();
    return isPossible;
}

} // namespace

COMPONENT(Recorder, Component) {}

void Recorder::onStart() {
    device().onReady.listen(this, [this](bool isReady) { isEnable = isReady; });
    device().onUploaded.listen(this, [this] { isAvailableVideo = false; });
}

bool Recorder::StartRecord() {
    // The |= keeps an earlier true when the device is not enabled.
    isAvailableVideo |= isEnable;
    return actIf(isEnable, &VideoRecorder::start);
}

bool Recorder::StopRecord() {
    // The && keeps the device's state from being read while recording is not enabled.
    return actIf(isEnable && device().state() != State::Idle, &VideoRecorder::stop);
}

bool Recorder::PauseRecord() {
    return actIf(isEnable && device().state() == State::Recording, &VideoRecorder::pause);
}

bool Recorder::ResumeRecord() {
    return actIf(isEnable && device().state() == State::Paused, &VideoRecorder::resume);
}

bool Recorder::SetThumbnail(const Asset<Sprite>& target) {
    // actIf takes actions without arguments, so this one and ShareRecord test the flag themselves.
    if (isEnable)
        device().setThumbnailTarget(target);
    return isEnable;
}

bool Recorder::TakeThumbnail() {
    return actIf(isEnable, &VideoRecorder::takeThumbnail);
}

bool Recorder::PlayRecord() {
    return actIf(isEnable, &VideoRecorder::playLast);
}

bool Recorder::ShareRecord() {
    if (isEnable)
        device().share(AllLanguages::notifiTitle.now(), Modules::totalScore);
    return isEnable;
}

// Reads Recorder::Instance directly, so a Recorder must have been created first.
void Modules::SetStatusButShareVideo(Ref<Object> objButton) {
    objButton->setActive(Recorder::Instance->isEnable);
    objButton->get<ButtonStatus>()->setStatus(Recorder::Instance->isAvailableVideo);
}
