#pragma once

/// Posts the record that a contest run stored when the app lost focus, if there is one. It stays
/// stored until the server has taken or refused it; the client shows a refusal once.
void resendPendingContestResult();
