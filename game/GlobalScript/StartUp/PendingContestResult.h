#pragma once

#include <string_view>

/// Keeps a contest run's record on the device for the next start, in place of any earlier one. An
/// empty text forgets it.
void storePendingContestResult(std::string_view record);

/// Posts the record that a contest run stored when the app lost focus, if there is one. It stays
/// stored until the server has taken or refused it; the client shows a refusal once.
void resendPendingContestResult();
