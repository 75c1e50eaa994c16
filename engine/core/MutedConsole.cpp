/*
 * Sends standard error to /dev/null for an object's lifetime, keeping a duplicate of the old
 * descriptor to put back.
 */
#include "engine/core/MutedConsole.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedConsole::MutedConsole() : console_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (console_ >= 0 && nowhere >= 0)
        dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0)
        close(nowhere);
}

MutedConsole::~MutedConsole() {
    // Without a duplicate, standard error was never redirected, so there is nothing to restore.
    if (console_ < 0)
        return;
    dup2(console_, STDERR_FILENO);
    close(console_);
}

} // namespace engine
