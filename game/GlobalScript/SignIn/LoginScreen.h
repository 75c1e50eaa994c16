#pragma once

#include "game/UISystem/Screen.h"

/// The page of a player who is not signed in: a carousel of intro pictures over the sign-in button.
class LoginScreen final : public UISystem::Screen {
public:
    Ref<Object> iosBtn, guestBtn; ///< Both stay off.
    std::vector<Ref<Object>> Images;
    std::vector<Ref<Object>> Dots; ///< One for each picture.
    std::vector<Ref<Button>> btnList;

    void check() const override;
    void onCreate() override;
    void onStart() override;
    void Show() override;

    /// Goes to the age screen without a sign-in, to register a test account.
    void Login_Btn();

private:
    Routine runCarousel();
    void slideIn();

    size_t current = 0;
    size_t last = 0;
    Task carousel_;
};
