#pragma once

#include "game/Prelude.h"

class MessageSetting;

/// The list of the classic languages, which opens over the settings box.
class MessageListLanguage final : public Component {
public:
    Ref<MessageSetting> settingBox;
    Ref<Object> contentList, rowTemplate;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

private:
    void addRow(size_t language);
};
