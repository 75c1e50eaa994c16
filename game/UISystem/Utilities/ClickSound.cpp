/*
 * Adds a listener to each button; the AudioManager is looked up at the press, not here.
 */
#include "game/UISystem/Utilities/ClickSound.h"

#include "engine/ui/Button.h"
#include "game/UISystem/AudioManager.h"

void addClickSound(Component& owner, const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons)
        button->onClick.listen(&owner, [] { AudioManager::Instance()->ButtonClick(); });
}
