#pragma once

#include "game/GlobalScript/Records/Requests.h"
#include "game/Prelude.h"

ENUM(LoginType, google, apple)

/// The server's half of signing in, which Google and Apple share: a login tells whether the account
/// exists; if so a registration without an age completes it, and if not the age screen does.
class SignInRoad : public Component {
public:
    std::string Email;

    /// The body of a registration. The age is empty for an account that exists.
    static Trevanto::LoginData registration(LoginType type, std::string email, std::string age);
    /// Stores the account of a registration's reply, and opens the hub. Returns false, with
    /// nothing changed, when the reply is a refusal or unreadable.
    static bool enterWith(const std::string& reply);

protected:
    explicit SignInRoad(LoginType type) : type_(type) {}

    static Trevanto::LoginData identity(LoginType type, std::string email);
    void reportLoginStart() const;
    void logIn(const Trevanto::LoginData& request);
    /// The login has been answered, or has failed.
    virtual void onLoginEnded() {}

private:
    void LoginSuccess(const std::string& reply);
    void RegisterLoginSuccess(const std::string& reply);
    void Failed(const std::string& reply);

    LoginType type_;
};
