#pragma once

#include "game/Prelude.h"

/// Keeps the referral code that came with the install, for the next registration to claim.
class InstallReferrerManager final : public Component {
public:
    void onStart() override;

    /// A second way in, for a platform that hands the code over by itself.
    void ProcessReferralCode(const std::string& code);

private:
    void onReferralValue(const std::string& referSource, const std::string& referCode);
};
