/*
 * Gives pages their button clicks and their copying of text, so that each need not wire up the
 * services itself.
 */
#include "game/Scripts/Shop/Rewards/PageParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/UISystem/AudioManager.h"
#include "platform/Notifications.h"
#include "platform/Sharing.h"

void clickWhenPressed(Component& page, const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons)
        button->onClick.listen(&page, [] { AudioManager::Instance()->ButtonClick(); });
}

void copyWithToast(const Text& text, std::string_view toastKey) {
    service<platform::Sharing>().copyToClipboard(text.text);
    // `toastKey` is a localization key, not the message; the toast shows the entry found for it.
    service<platform::Notifications>().toast(LocalizationManager::FindKeyEntry(toastKey));
}
