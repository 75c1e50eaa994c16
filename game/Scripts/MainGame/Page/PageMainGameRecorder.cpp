/*
 * Drives the screen recorder from the run page and keeps the record icon's colour in step with it.
 * Each button acts on the shared Recorder first and then calls showRecording.
 */
#include "engine/ui/Image.h"
#include "game/Scripts/AdsManager/Classic/Recorder.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Widgets/ButtonStatus.h"

void PageMainGame::resetRecorder() {
    buttonRecord->setActive(Recorder::Instance->isEnable);
    Modules::SetStatusButShareVideo(buttonShareVideo);
    ButtonStopRecord();
}

void PageMainGame::ButtonRecord() {
    Recorder& recorder = *Recorder::Instance;
    // One button does three jobs: the first of pause, resume and start to succeed wins, so a press
    // during a recording pauses it and the next resumes it.
    if (recorder.PauseRecord())
        return showRecording(false);
    showRecording(recorder.ResumeRecord() || recorder.StartRecord());
}

void PageMainGame::ButtonStopRecord() {
    Recorder::Instance->StopRecord();
    showRecording(false);
}

void PageMainGame::ButtonUploadVideo(Ref<ButtonStatus> button) {
    if (Recorder::Instance->isAvailableVideo)
        Recorder::Instance->ShareRecord();
    else
        button->Disable();
    showRecording(false);
}

void PageMainGame::showRecording(bool isRecording) {
    imgRecordIcon->color = isRecording ? colorRecordStart : colorRecordStop;
}
