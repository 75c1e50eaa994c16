/*
 * Starts a program with its standard input and output joined to one end of a socket pair, and
 * talks to it in lines over the other. A program that cannot be executed shows itself only at the
 * first readLine, as an ended stream.
 */
#include "tests/support/ChildProcess.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int kPatienceMs = 180'000;

[[noreturn]] void become(char* const* arguments, int socket) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 stay open across exec, while the original ends close by
    // SOCK_CLOEXEC.
    dup2(socket, STDIN_FILENO);
    dup2(socket, STDOUT_FILENO);
    execvp(arguments[0], arguments);
    // Leaves without running the exit handlers or flushing the buffers copied from the test's
    // process.
    _exit(EXIT_FAILURE);
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    // Built before the fork, so that the child need not allocate: another thread may have held the
    // heap's lock at that moment.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int ends[2];
    const bool paired = socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0;
    id_ = paired ? fork() : -1;
    if (id_ < 0)
        throw engine::Error("cannot start {}", arguments.front());
    if (id_ == 0)
        become(pointers.data(), ends[1]);
    // While this process kept the child's end open, readLine would never see the stream end.
    close(ends[1]);
    socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    close(socket_);
}

std::string ChildProcess::built(std::string_view name) {
    return engine::installedDataFolder().parent_path() / "bin" / name;
}

void ChildProcess::writeLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    // MSG_NOSIGNAL keeps a write to a dead program from killing the test; the next readLine
    // reports it instead.
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::readLine() {
    while (unread_.find('\n') == std::string::npos) {
        char chunk[BUFSIZ];
        pollfd readable{socket_, POLLIN};
        // A timeout counts as 0 bytes, the same as an ended stream.
        const auto size = poll(&readable, 1, kPatienceMs) > 0 ? read(socket_, chunk, BUFSIZ) : 0;
        if (size <= 0)
            throw engine::Error("the other program has ended or hangs");
        unread_.append(chunk, size_t(size));
    }
    const std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}
