#pragma once

#include "game/Prelude.h"
#include "platform/Device.h"

/// Keeps the player's country code in the local save: a guess from the device's language, replaced
/// by the country of the device's position if the player allows that.
class GetCountryPlayer final : public Component {
public:
    static constexpr std::string_view nameVarCodeCountry = "CodeCountry";

    /// "Null" for an unknown language.
    static std::string_view ToCountryCode(platform::SystemLanguage language);

    void onStart() override;

private:
    Routine lookUpLocation();
};
