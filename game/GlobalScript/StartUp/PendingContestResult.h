#pragma once

/// Posts the record that a contest run stored when the app lost focus, if there is one. It stays
/// stored until the server has accepted it.
void resendPendingContestResult();
