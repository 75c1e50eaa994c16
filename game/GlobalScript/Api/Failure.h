#pragma once

#include <string>
#include <string_view>

namespace Trevanto {

bool isSessionExpired(std::string_view reply);

/// For a step that the player is waiting on. The client says nothing of a lost connection or an
/// unreadable reply, so this makes sure that some popup is up; one already showing is left alone.
void showFailure(std::string_view reply);

/// The same for an upload or a deletion, whose refusals the client does not show by itself. A
/// refusal is raised under that title.
void showRefusalOrFailure(std::string_view reply, std::string title = "oops!");

/// That what was just done could not be saved, as the device's or the server's storage is full.
/// Does nothing where there is no popup to say it, as between two scenes.
void showFullStorage();

} // namespace Trevanto
